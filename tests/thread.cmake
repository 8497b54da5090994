# The engine thread's cycle with a stand-in board (no Qt), so it also runs under the sanitizers.
brenvik_add_test(thread_cycle_test LABEL core
  SOURCES thread_cycle_test.cpp
  LIBS brenvik_engine GTest::gtest_main)
