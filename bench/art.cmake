# The window's pictures and the piece set: drawn at factors 1, 1.75 and 3.5, read from the art
# cache, against decoding the committed pictures (offscreen platform).
add_executable(bench_art ${CMAKE_CURRENT_LIST_DIR}/art_bench.cpp
  ${PROJECT_SOURCE_DIR}/assets/window.qrc ${PROJECT_SOURCE_DIR}/assets/pieces.qrc)
target_link_libraries(bench_art PRIVATE brenvik_art benchmark::benchmark)
