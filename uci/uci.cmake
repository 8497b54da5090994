# brenvik_ucilib: the FEN reader and the bench positions, and (once the engine library exists) the
# protocol session; brenvik-uci wires it to stdin and stdout.
add_library(brenvik_ucilib STATIC
  ${CMAKE_CURRENT_LIST_DIR}/fen.h
  ${CMAKE_CURRENT_LIST_DIR}/fen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bench_positions.h
  ${CMAKE_CURRENT_LIST_DIR}/bench_positions.cpp
)
target_include_directories(brenvik_ucilib PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(brenvik_ucilib PUBLIC brenvik_rules)
if(TARGET brenvik_engine)
  target_link_libraries(brenvik_ucilib PUBLIC brenvik_engine)
endif()
