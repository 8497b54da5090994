# brenvik_ucilib: the bench positions and the protocol session; brenvik-uci wires
# the session to stdin and stdout.
add_library(brenvik_ucilib STATIC
  ${CMAKE_CURRENT_LIST_DIR}/fen.h
  ${CMAKE_CURRENT_LIST_DIR}/bench_positions.h
  ${CMAKE_CURRENT_LIST_DIR}/bench_positions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/output.h
  ${CMAKE_CURRENT_LIST_DIR}/output.cpp
  ${CMAKE_CURRENT_LIST_DIR}/move_text.h
  ${CMAKE_CURRENT_LIST_DIR}/move_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search_limits.h
  ${CMAKE_CURRENT_LIST_DIR}/search_limits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/info_line.h
  ${CMAKE_CURRENT_LIST_DIR}/info_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/position_command.h
  ${CMAKE_CURRENT_LIST_DIR}/position_command.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search_thread.h
  ${CMAKE_CURRENT_LIST_DIR}/search_thread.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bench.h
  ${CMAKE_CURRENT_LIST_DIR}/bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session.h
  ${CMAKE_CURRENT_LIST_DIR}/session.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_line.h
  ${CMAKE_CURRENT_LIST_DIR}/command_line.cpp
)
target_include_directories(brenvik_ucilib PUBLIC ${PROJECT_SOURCE_DIR})
find_package(Threads REQUIRED)
target_link_libraries(brenvik_ucilib PUBLIC brenvik_game brenvik_engine Threads::Threads)

add_executable(brenvik-uci ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(brenvik-uci PRIVATE brenvik_ucilib)
target_compile_definitions(brenvik-uci PRIVATE BRENVIK_VERSION="${PROJECT_VERSION}")
install(TARGETS brenvik-uci RUNTIME DESTINATION ${BRENVIK_GAMES_DIR} COMPONENT game)
