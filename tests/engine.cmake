# The engine: generation, make/unmake and perft; evaluation; search; the repetition guard. The FEN
# reader of the UCI front end sets up the positions.
foreach(unit position eval search repetition)
  brenvik_add_test(engine_${unit}_test LABEL core
    SOURCES engine_${unit}_test.cpp
    LIBS brenvik_engine brenvik_ucilib GTest::gtest_main)
endforeach()
# The built-in engine as a player of the match tool, with the game's history.
brenvik_add_test(engine_player_test LABEL core SOURCES engine_player_test.cpp
  LIBS brenvik_matchlib brenvik_ucilib GTest::gtest_main)
