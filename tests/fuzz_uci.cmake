# The FEN reader and the "position" command line of the UCI front end.
if(TARGET brenvik-uci)
  brenvik_add_fuzzer(fuzz_uci SOURCES fuzz/fuzz_uci.cpp LIBS brenvik_ucilib)
endif()
