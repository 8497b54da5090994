# End-to-end: the real program under Xvfb, driven by xdotool (tests/e2e/play_test.sh starts and
# ends its own X server). Serial: it owns the pointer of its display and wants both cores.
if(TARGET brenvik)
  add_test(NAME e2e.PlayAGameInTheWindow
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/play_test.sh $<TARGET_FILE:brenvik>
            ${PROJECT_SOURCE_DIR}/assets/sounds)
  set_tests_properties(e2e.PlayAGameInTheWindow PROPERTIES LABELS e2e TIMEOUT 180 RUN_SERIAL TRUE)
  # The same program on a 1920 x 1080 screen at the factor it chooses (1.75).
  add_test(NAME e2e.PlayAMoveAtTheScreensFactor
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/scaled_test.sh $<TARGET_FILE:brenvik>
            ${PROJECT_SOURCE_DIR}/assets/sounds)
  set_tests_properties(e2e.PlayAMoveAtTheScreensFactor PROPERTIES LABELS e2e TIMEOUT 120
    RUN_SERIAL TRUE)
  # The program through a screen reader's bus (AT-SPI) alone: a private session bus and the
  # accessibility bus, a game started, played by keys and by pressing cells, and ended, read by
  # Debian's python3-pyatspi (scripts/setup installs it).
  add_test(NAME e2e.PlayThroughTheAccessibilityBus
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/atspi_test.sh $<TARGET_FILE:brenvik>
            ${PROJECT_SOURCE_DIR}/assets/sounds)
  set_tests_properties(e2e.PlayThroughTheAccessibilityBus PROPERTIES LABELS e2e TIMEOUT 180
    RUN_SERIAL TRUE)
  # A game against Debian's stockfish at its lowest Elo, started from the command line (skipped
  # where stockfish is not installed).
  add_test(NAME e2e.PlayStockfishFromTheCommandLine
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/engine_test.sh $<TARGET_FILE:brenvik>
            ${PROJECT_SOURCE_DIR}/assets/sounds)
  set_tests_properties(e2e.PlayStockfishFromTheCommandLine PROPERTIES LABELS e2e TIMEOUT 180
    RUN_SERIAL TRUE SKIP_RETURN_CODE 77)
endif()
# The program started from a folder without wave files plays a move with its sound; and the same
# for the Debian package, made, checked, installed, played and removed (as root only: skipped
# otherwise).
if(TARGET brenvik)
  add_test(NAME e2e.PlaysItsSoundsFromAnyFolder
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/package_test.sh --built $<TARGET_FILE:brenvik>)
  set_tests_properties(e2e.PlaysItsSoundsFromAnyFolder PROPERTIES LABELS e2e TIMEOUT 120
    RUN_SERIAL TRUE)
endif()
if(TARGET brenvik AND TARGET brenvik-uci AND TARGET brenvik-match)
  add_test(NAME e2e.InstallPlayAndRemoveThePackage
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(e2e.InstallPlayAndRemoveThePackage PROPERTIES LABELS e2e TIMEOUT 600
    RUN_SERIAL TRUE SKIP_RETURN_CODE 77)
endif()
