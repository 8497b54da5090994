# The board control's drawing: a full repaint and the redraw of a move (offscreen platform).
add_executable(bench_paint ${CMAKE_CURRENT_LIST_DIR}/paint_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_bench_main.cpp)
target_link_libraries(bench_paint PRIVATE brenvik_ui benchmark::benchmark)
