# The engine: perft (generation with make/unmake) and Think over the bench positions.
add_executable(bench_engine ${CMAKE_CURRENT_LIST_DIR}/engine_bench.cpp)
target_link_libraries(bench_engine PRIVATE brenvik_engine brenvik_ucilib benchmark::benchmark_main)
