# Whole UCI conversations: the protocol session with its FEN reader, position command and searches.
# A fuzzer is guided by the edges of the code compiled with its coverage instrumentation, so the
# UCI front end and the engine are compiled a second time for it with that instrumentation; the
# libraries that the tests link stay as they are.
if(TARGET brenvik-uci)
  foreach(lib brenvik_engine brenvik_ucilib)
    get_target_property(sources ${lib} SOURCES)
    get_target_property(options ${lib} COMPILE_OPTIONS)
    add_library(${lib}_fuzz STATIC ${sources})
    target_include_directories(${lib}_fuzz PUBLIC ${PROJECT_SOURCE_DIR})
    if(options)
      target_compile_options(${lib}_fuzz PRIVATE ${options})
    endif()
    target_compile_options(${lib}_fuzz PRIVATE -fsanitize=fuzzer-no-link)
  endforeach()
  # The engine compares squares and scores of its own arrays, which tell the fuzzer nothing about
  # its input; tracing those comparisons would take most of its time.
  target_compile_options(brenvik_engine_fuzz PRIVATE -fno-sanitize-coverage=trace-cmp)
  target_link_libraries(brenvik_engine_fuzz PUBLIC Threads::Threads)
  # The FEN reader lives in the game library: its instrumented copy is fuzz_fen.cmake's.
  target_link_libraries(brenvik_ucilib_fuzz PUBLIC brenvik_game_fuzz brenvik_engine_fuzz
    Threads::Threads)
  brenvik_add_fuzzer(fuzz_uci SOURCES fuzz/fuzz_uci.cpp LIBS brenvik_ucilib_fuzz)
  # Its default seed conversations and dictionary.
  target_compile_definitions(fuzz_uci PRIVATE BRENVIK_FUZZ_UCI_DATA="${CMAKE_CURRENT_LIST_DIR}/fuzz")
endif()
