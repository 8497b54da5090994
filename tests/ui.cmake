# The platform layer and the board control, headless (each binary selects the offscreen platform
# in its own main, ui_main.cpp).
brenvik_add_test(ui_platform_test LABEL ui
  SOURCES ui_main.cpp ui_canvas_test.cpp ui_control_test.cpp
  LIBS brenvik_platform Qt6::Widgets)
