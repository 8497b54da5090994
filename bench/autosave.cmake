# The time the autosave adds after a move (the real window, offscreen platform): median and worst.
add_executable(bench_autosave ${CMAKE_CURRENT_LIST_DIR}/autosave_bench.cpp)
target_link_libraries(bench_autosave PRIVATE brenvik_app)
