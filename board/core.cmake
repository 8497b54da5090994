# Rules, game state and record: the Qt-free half of the board control.
add_library(brenvik_rules STATIC
  ${CMAKE_CURRENT_LIST_DIR}/square.h
  ${CMAKE_CURRENT_LIST_DIR}/square.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rules.h
  ${CMAKE_CURRENT_LIST_DIR}/rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/record.h
  ${CMAKE_CURRENT_LIST_DIR}/record.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chess_game.h
  ${CMAKE_CURRENT_LIST_DIR}/chess_game.cpp
  ${CMAKE_CURRENT_LIST_DIR}/move_execution.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navigation.cpp
)
target_include_directories(brenvik_rules PUBLIC ${PROJECT_SOURCE_DIR})
