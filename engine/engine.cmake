# The engine: position model, move generation, evaluation and search (plain C++, no Qt).
add_library(brenvik_engine STATIC
  ${CMAKE_CURRENT_LIST_DIR}/move.h
  ${CMAKE_CURRENT_LIST_DIR}/move.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine.h
)
target_include_directories(brenvik_engine PUBLIC ${PROJECT_SOURCE_DIR})
