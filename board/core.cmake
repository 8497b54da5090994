# Rules, game state and record: the Qt-free half of the board control.
target_sources(brenvik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/square.h
  ${CMAKE_CURRENT_LIST_DIR}/square.cpp
)
