# Rules core: move legality, game state, move execution, record and navigation.
brenvik_add_test(rules_test LABEL core
  SOURCES rules_move_test.cpp rules_differential_test.cpp
  LIBS brenvik_rules GTest::gtest_main)
