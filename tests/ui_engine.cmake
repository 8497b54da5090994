# The board's engine control with the real engine thread, and the synchronous call beneath it.
brenvik_add_test(ui_engine_test LABEL ui
  SOURCES ui_main.cpp ui_engine_test.cpp ui_engine_order_test.cpp ui_call_test.cpp
    ui_outside_engine_test.cpp
  LIBS brenvik_ui Qt6::Widgets Qt6::Test)
# The board control under a random storm of calls (BRENVIK_STRESS_SECONDS, default 3).
brenvik_add_test(ui_stress_test LABEL ui
  SOURCES ui_main.cpp ui_stress_test.cpp
  LIBS brenvik_ui Qt6::Widgets Qt6::Test)
