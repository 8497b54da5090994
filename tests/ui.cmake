# The platform layer and the board control, headless (each binary selects the offscreen platform
# in its own main, ui_main.cpp).
brenvik_add_test(ui_platform_test LABEL ui
  SOURCES ui_main.cpp ui_canvas_test.cpp ui_control_test.cpp
  LIBS brenvik_platform Qt6::Widgets)
brenvik_add_test(ui_board_test LABEL ui
  SOURCES ui_main.cpp ui_geometry_test.cpp ui_pieceset_test.cpp ui_paint_test.cpp
    ui_marks_test.cpp
  LIBS brenvik_ui Qt6::Widgets)
target_compile_definitions(ui_board_test PRIVATE
  BRENVIK_GOLDEN="${CMAKE_CURRENT_SOURCE_DIR}/golden")
