# Thread builds: every test binary carries the suppressions of tsan.supp, compiled in through
# __tsan_default_suppressions (brenvik_add_test adds BRENVIK_TSAN_SOURCE to each binary).
if(BRENVIK_SANITIZE STREQUAL "thread")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tsan.supp)
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/tsan.supp BRENVIK_TSAN_SUPPRESSIONS)
  set(BRENVIK_TSAN_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/tsan_suppressions.cpp)
  configure_file(tsan_suppressions.cpp.in ${BRENVIK_TSAN_SOURCE} @ONLY)
endif()
