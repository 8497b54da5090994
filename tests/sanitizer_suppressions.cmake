# Sanitizer builds: every test binary carries the suppressions of its sanitizer, compiled in through
# the runtime's default-suppressions hook (brenvik_add_test adds BRENVIK_SUPPRESSIONS_SOURCE to each
# binary), so a plain ctest run uses them:
#   thread               tsan.supp, through __tsan_default_suppressions
#   address(,undefined)  lsan.supp, through __lsan_default_suppressions (the leak checker's)
if(BRENVIK_SANITIZE STREQUAL "thread")
  set(BRENVIK_SUPPRESSIONS_KIND tsan)
elseif(BRENVIK_SANITIZE MATCHES "address")
  set(BRENVIK_SUPPRESSIONS_KIND lsan)
endif()
if(BRENVIK_SUPPRESSIONS_KIND)
  set(supp ${CMAKE_CURRENT_SOURCE_DIR}/${BRENVIK_SUPPRESSIONS_KIND}.supp)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${supp})
  file(READ ${supp} BRENVIK_SUPPRESSIONS)
  set(BRENVIK_SUPPRESSIONS_HOOK __${BRENVIK_SUPPRESSIONS_KIND}_default_suppressions)
  set(BRENVIK_SUPPRESSIONS_SOURCE
      ${CMAKE_CURRENT_BINARY_DIR}/${BRENVIK_SUPPRESSIONS_KIND}_suppressions.cpp)
  configure_file(sanitizer_suppressions.cpp.in ${BRENVIK_SUPPRESSIONS_SOURCE} @ONLY)
endif()
