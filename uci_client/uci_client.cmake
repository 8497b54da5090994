# brenvik_uci_client: a UCI engine run as a child process and spoken to over pipes (the child,
# the protocol). Plain C++ and POSIX, no Qt and no part of the core: brenvik-match plays engines
# with it and the game can, so it is built under BRENVIK_GAME_ONLY too.
add_library(brenvik_uci_client STATIC
  ${CMAKE_CURRENT_LIST_DIR}/child_process.h
  ${CMAKE_CURRENT_LIST_DIR}/child_process.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uci_engine.h
  ${CMAKE_CURRENT_LIST_DIR}/uci_engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_path.h
  ${CMAKE_CURRENT_LIST_DIR}/program_path.cpp
  ${CMAKE_CURRENT_LIST_DIR}/process_handle.h
  ${CMAKE_CURRENT_LIST_DIR}/process_handle.cpp
)
target_include_directories(brenvik_uci_client PUBLIC ${PROJECT_SOURCE_DIR})
find_package(Threads REQUIRED)
target_link_libraries(brenvik_uci_client PUBLIC Threads::Threads)
