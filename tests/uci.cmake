# The UCI front end: the FEN form it accepts (read by the game's reader), its protocol session and
# the real brenvik-uci binary.
brenvik_add_test(uci_fen_test LABEL core SOURCES uci_fen_test.cpp LIBS brenvik_ucilib GTest::gtest_main)
brenvik_add_test(uci_session_test LABEL core SOURCES uci_session_test.cpp
  LIBS brenvik_ucilib GTest::gtest_main)
brenvik_add_test(uci_process_test LABEL core SOURCES uci_process_test.cpp LIBS GTest::gtest_main)
target_compile_definitions(uci_process_test PRIVATE BRENVIK_UCI_BINARY="$<TARGET_FILE:brenvik-uci>")
add_dependencies(uci_process_test brenvik-uci)
# Sanitizers change no node count, and under them the default bench takes minutes: the signature
# is checked in the plain build only.
if(NOT BRENVIK_SANITIZE)
  brenvik_add_test(uci_bench_test LABEL core SOURCES uci_bench_test.cpp
    LIBS brenvik_ucilib GTest::gtest_main)
endif()
