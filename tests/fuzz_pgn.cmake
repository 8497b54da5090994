# PGN texts under arbitrary input: every game read, written and read back. Uses the instrumented
# game library of fuzz_fen.cmake.
brenvik_add_fuzzer(fuzz_pgn SOURCES fuzz/fuzz_pgn.cpp LIBS brenvik_game_fuzz)
# Its default seeds (the PGN test files) and dictionary.
target_compile_definitions(fuzz_pgn PRIVATE
  BRENVIK_FUZZ_DATA="${CMAKE_CURRENT_LIST_DIR}/fuzz"
  BRENVIK_PGN_DATA="${CMAKE_CURRENT_LIST_DIR}/data/pgn")
