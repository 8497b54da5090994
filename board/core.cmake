# Rules, game state and record: the Qt-free half of the board control.
add_library(brenvik_rules STATIC
  ${CMAKE_CURRENT_LIST_DIR}/square.h
  ${CMAKE_CURRENT_LIST_DIR}/square.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chess_game.h
  ${CMAKE_CURRENT_LIST_DIR}/chess_game.cpp
  ${CMAKE_CURRENT_LIST_DIR}/record.h
  ${CMAKE_CURRENT_LIST_DIR}/rules.h
)
target_include_directories(brenvik_rules PUBLIC ${PROJECT_SOURCE_DIR})
