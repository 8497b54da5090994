# FEN and SAN under arbitrary input: a FEN line, then SAN words to read in its position.
# A fuzzer is guided by the edges of the code compiled with its coverage instrumentation, so the
# game library is compiled a second time for the FEN and PGN fuzzers with that instrumentation
# (fuzz_pgn.cmake uses it too); the library the tests link stays as it is.
get_target_property(brenvik_game_sources brenvik_game SOURCES)
add_library(brenvik_game_fuzz STATIC ${brenvik_game_sources})
target_include_directories(brenvik_game_fuzz PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_options(brenvik_game_fuzz PRIVATE -fsanitize=fuzzer-no-link)
brenvik_add_fuzzer(fuzz_fen SOURCES fuzz/fuzz_fen.cpp LIBS brenvik_game_fuzz)
# Its default seed positions and dictionary.
target_compile_definitions(fuzz_fen PRIVATE BRENVIK_FUZZ_DATA="${CMAKE_CURRENT_LIST_DIR}/fuzz")
