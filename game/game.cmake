# The Qt-free game: square types, rules, record, move execution and navigation, and the notations
# of moves (SAN), positions (FEN) and games (PGN). The board
# control TChessBrd (board/) derives from ChessGame; this library links no Qt.
add_library(brenvik_game STATIC
  ${CMAKE_CURRENT_LIST_DIR}/square.h
  ${CMAKE_CURRENT_LIST_DIR}/square.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rules.h
  ${CMAKE_CURRENT_LIST_DIR}/rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/outcome.h
  ${CMAKE_CURRENT_LIST_DIR}/record.h
  ${CMAKE_CURRENT_LIST_DIR}/record.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chess_game.h
  ${CMAKE_CURRENT_LIST_DIR}/chess_game.cpp
  ${CMAKE_CURRENT_LIST_DIR}/played_move.h
  ${CMAKE_CURRENT_LIST_DIR}/setup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/move_execution.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navigation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/san.h
  ${CMAKE_CURRENT_LIST_DIR}/san.cpp
  ${CMAKE_CURRENT_LIST_DIR}/move_words.h
  ${CMAKE_CURRENT_LIST_DIR}/move_words.cpp
  ${CMAKE_CURRENT_LIST_DIR}/words.h
  ${CMAKE_CURRENT_LIST_DIR}/words.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fen.h
  ${CMAKE_CURRENT_LIST_DIR}/fen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pgn.h
  ${CMAKE_CURRENT_LIST_DIR}/pgn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/time_control.h
  ${CMAKE_CURRENT_LIST_DIR}/time_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chess_clock.h
  ${CMAKE_CURRENT_LIST_DIR}/chess_clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/time_forfeit.h
  ${CMAKE_CURRENT_LIST_DIR}/time_forfeit.cpp
)
target_include_directories(brenvik_game PUBLIC ${PROJECT_SOURCE_DIR})
