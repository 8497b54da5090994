# The board's engine control: idle CPU with the engine on, and the time from a drop to the
# engine's reply (offscreen platform).
add_executable(bench_engine_control ${CMAKE_CURRENT_LIST_DIR}/engine_control_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_bench_main.cpp)
target_link_libraries(bench_engine_control PRIVATE brenvik_ui benchmark::benchmark)
