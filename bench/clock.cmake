# How well the clock keeps time against the wall clock (the real window, offscreen platform).
add_executable(bench_clock ${CMAKE_CURRENT_LIST_DIR}/clock_bench.cpp)
target_link_libraries(bench_clock PRIVATE brenvik_app)
