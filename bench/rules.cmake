# The rules core: legality tests, the mate/stalemate scan and whole moves in short and long games.
add_executable(bench_rules ${CMAKE_CURRENT_LIST_DIR}/rules_bench.cpp)
target_link_libraries(bench_rules PRIVATE brenvik_game benchmark::benchmark_main)
