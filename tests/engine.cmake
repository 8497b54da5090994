# The engine: generation, make/unmake and perft; evaluation; search; the repetition guard. The FEN reader of the UCI
# front end sets up the positions.
foreach(unit position eval search repetition)
  brenvik_add_test(engine_${unit}_test LABEL core
    SOURCES engine_${unit}_test.cpp
    LIBS brenvik_engine brenvik_ucilib GTest::gtest_main)
endforeach()
