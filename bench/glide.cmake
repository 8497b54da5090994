# The longest glide of a move (offscreen platform).
add_executable(bench_glide ${CMAKE_CURRENT_LIST_DIR}/glide_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_bench_main.cpp)
target_link_libraries(bench_glide PRIVATE brenvik_ui benchmark::benchmark)
