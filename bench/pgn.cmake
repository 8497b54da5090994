# PGN: opening a file of 1 000 games and writing one.
add_executable(bench_pgn ${CMAKE_CURRENT_LIST_DIR}/pgn_bench.cpp)
target_link_libraries(bench_pgn PRIVATE brenvik_game benchmark::benchmark_main)
