# Matches: games per second of NOVICE against NOVICE on all cores (brenvik-match's game loop).
add_executable(bench_match ${CMAKE_CURRENT_LIST_DIR}/match_bench.cpp)
target_link_libraries(bench_match PRIVATE brenvik_matchlib benchmark::benchmark_main)
target_compile_definitions(bench_match PRIVATE
  BRENVIK_OPENINGS="${PROJECT_SOURCE_DIR}/match/openings.txt")
