# The UCI engine client (uci_client/): the child process and the protocol, against the fake
# engine of the match tests and, where it is installed, Debian's stockfish.
brenvik_add_test(uci_client_test LABEL core SOURCES uci_client_test.cpp
  LIBS brenvik_uci_client GTest::gtest_main)
target_compile_definitions(uci_client_test PRIVATE
  BRENVIK_FAKE_ENGINE="$<TARGET_FILE:match_fake_engine>")
add_dependencies(uci_client_test match_fake_engine)
