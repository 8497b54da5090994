# brenvik-match: games between levels of the built-in engine and UCI engines. Links the Qt-free
# core only; brenvik_matchlib holds everything but main() for the tests and the benchmark.
add_library(brenvik_matchlib STATIC
  ${CMAKE_CURRENT_LIST_DIR}/san.h
  ${CMAKE_CURRENT_LIST_DIR}/player.h
  ${CMAKE_CURRENT_LIST_DIR}/player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uci_player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/opening_book.h
  ${CMAKE_CURRENT_LIST_DIR}/opening_book.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_play.h
  ${CMAKE_CURRENT_LIST_DIR}/game_play.cpp
  ${CMAKE_CURRENT_LIST_DIR}/elo.h
  ${CMAKE_CURRENT_LIST_DIR}/elo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pgn.h
  ${CMAKE_CURRENT_LIST_DIR}/pgn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/match_runner.h
  ${CMAKE_CURRENT_LIST_DIR}/match_runner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_line.h
  ${CMAKE_CURRENT_LIST_DIR}/command_line.cpp
)
target_include_directories(brenvik_matchlib PUBLIC ${PROJECT_SOURCE_DIR})
find_package(Threads REQUIRED)
target_link_libraries(brenvik_matchlib PUBLIC brenvik_core brenvik_uci_client Threads::Threads)

add_executable(brenvik-match ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(brenvik-match PRIVATE brenvik_matchlib)
target_compile_definitions(brenvik-match PRIVATE
  BRENVIK_OPENINGS="${CMAKE_CURRENT_LIST_DIR}/openings.txt" BRENVIK_VERSION="${PROJECT_VERSION}")
# Installed beside the game: the program in games/, the book in the game's data folder, found
# from the program's place.
file(RELATIVE_PATH BRENVIK_OPENINGS_FROM_PROGRAM /prefix/${BRENVIK_GAMES_DIR}
  /prefix/${BRENVIK_DATA_DIR}/openings.txt)
target_compile_definitions(brenvik-match PRIVATE
  BRENVIK_OPENINGS_FROM_PROGRAM="${BRENVIK_OPENINGS_FROM_PROGRAM}")
install(TARGETS brenvik-match RUNTIME DESTINATION ${BRENVIK_GAMES_DIR} COMPONENT game)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/openings.txt DESTINATION ${BRENVIK_DATA_DIR} COMPONENT game)
