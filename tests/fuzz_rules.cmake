# The rules core under arbitrary input: position texts, square pairs and record navigation.
brenvik_add_fuzzer(fuzz_rules SOURCES fuzz/fuzz_rules.cpp LIBS brenvik_game)
