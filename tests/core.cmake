# Rules core: move legality, game state, move execution, record and navigation.
brenvik_add_test(rules_test LABEL core
  SOURCES rules_move_test.cpp rules_differential_test.cpp
  LIBS brenvik_game brenvik_matchlib GTest::gtest_main)
brenvik_add_test(game_test LABEL core
  SOURCES game_state_test.cpp game_move_test.cpp game_navigation_test.cpp game_outcome_test.cpp
    game_setup_test.cpp game_declared_ending_test.cpp
  LIBS brenvik_game GTest::gmock GTest::gtest_main)
# The notations of the game: moves in SAN, positions in FEN and games in PGN.
brenvik_add_test(game_notation_test LABEL core
  SOURCES game_san_test.cpp game_fen_test.cpp game_pgn_test.cpp game_move_words_test.cpp
  LIBS brenvik_game brenvik_matchlib GTest::gtest_main)
# Games on time: time controls and clock readings as text, the clock, and the flag's outcome.
brenvik_add_test(game_clock_test LABEL core
  SOURCES game_clock_test.cpp game_time_control_test.cpp
  LIBS brenvik_game GTest::gtest_main)
