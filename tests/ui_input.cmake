# The board control's mouse input and move glide, driven by real input events through a shown
# window on the offscreen platform.
brenvik_add_test(ui_input_test LABEL ui
  SOURCES ui_main.cpp ui_mouse_test.cpp ui_animation_test.cpp ui_timed_glide_test.cpp
  LIBS brenvik_ui Qt6::Widgets Qt6::Test)
# The board's input options (promotion chooser, click to move, legal targets, keyboard, screen
# readers), driven the same way.
brenvik_add_test(ui_input_options_test LABEL ui
  SOURCES ui_main.cpp ui_input_options_test.cpp ui_accessible_test.cpp
    ui_accessible_input_test.cpp
  LIBS brenvik_ui Qt6::Widgets Qt6::Test)
