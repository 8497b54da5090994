# The engine: position model, move generation, evaluation and search (plain C++, no Qt).
add_library(brenvik_engine STATIC
  ${CMAKE_CURRENT_LIST_DIR}/move.h
  ${CMAKE_CURRENT_LIST_DIR}/move.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine.h
  ${CMAKE_CURRENT_LIST_DIR}/thread_priority.h
  ${CMAKE_CURRENT_LIST_DIR}/geometry.h
  ${CMAKE_CURRENT_LIST_DIR}/attack_tables.h
  ${CMAKE_CURRENT_LIST_DIR}/eval_tables.h
  ${CMAKE_CURRENT_LIST_DIR}/position.cpp
  ${CMAKE_CURRENT_LIST_DIR}/movegen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eval.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search.cpp
  ${CMAKE_CURRENT_LIST_DIR}/repetition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host.cpp
  # TChessThread: the engine on its own thread, with the cycle a board drives (no Qt).
  ${CMAKE_CURRENT_LIST_DIR}/chess_thread.h
  ${CMAKE_CURRENT_LIST_DIR}/chess_thread.cpp
)
target_include_directories(brenvik_engine PUBLIC ${PROJECT_SOURCE_DIR})
find_package(Threads REQUIRED)
target_link_libraries(brenvik_engine PUBLIC Threads::Threads)
# Sanitizer builds are debug builds; the engine's tests search millions of nodes, so the engine
# is optimised there too (its debug consistency checks stay on).
if(BRENVIK_SANITIZE)
  target_compile_options(brenvik_engine PRIVATE -O1)
endif()
# GCC's -O2 vectorises only loops of known length; PickMove's scan of the scores pays off too.
target_compile_options(brenvik_engine PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fvect-cost-model=dynamic>)
