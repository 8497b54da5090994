# The UCI front end: its FEN reader, its protocol session and the real brenvik-uci binary.
brenvik_add_test(uci_fen_test LABEL core SOURCES uci_fen_test.cpp LIBS brenvik_ucilib GTest::gtest_main)
if(TARGET brenvik-uci)
  brenvik_add_test(uci_session_test LABEL core SOURCES uci_session_test.cpp
    LIBS brenvik_ucilib GTest::gtest_main)
endif()
