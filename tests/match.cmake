# brenvik-match: the Elo formula, openings, games, PGN, and UCI engines as players (a fake
# engine built here, and the real brenvik-uci).
add_executable(match_fake_engine match_fake_engine.cpp)
target_link_libraries(match_fake_engine PRIVATE brenvik_ucilib)
brenvik_add_test(match_test LABEL core SOURCES match_test.cpp
  LIBS brenvik_matchlib GTest::gtest_main)
target_compile_definitions(match_test PRIVATE
  BRENVIK_FAKE_ENGINE="$<TARGET_FILE:match_fake_engine>"
  BRENVIK_UCI_BINARY="$<TARGET_FILE:brenvik-uci>"
  BRENVIK_MATCH_BINARY="$<TARGET_FILE:brenvik-match>"
  BRENVIK_OPENINGS="${PROJECT_SOURCE_DIR}/match/openings.txt")
add_dependencies(match_test match_fake_engine brenvik-uci brenvik-match)
# Installed, brenvik-match finds the book installed beside it.
add_test(NAME match.PlaysTheBookInstalledBesideIt
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/match_installed_test.sh ${CMAKE_BINARY_DIR}
    ${BRENVIK_GAMES_DIR} ${BRENVIK_DATA_DIR})
set_tests_properties(match.PlaysTheBookInstalledBesideIt PROPERTIES LABELS core TIMEOUT 60)
