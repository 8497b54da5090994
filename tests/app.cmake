# The game program's tests, headless.
# The window: its layout, the new-game panel, the options, its reactions to the board, what it
# shows of the game, its keys and what it remembers, observed through recording sound and link
# seams.
brenvik_add_test(app_window_test LABEL ui
  SOURCES ui_main.cpp app_window_test.cpp app_newgame_test.cpp app_reactions_test.cpp
    app_status_test.cpp app_keys_test.cpp app_move_table_test.cpp
    app_files_test.cpp app_picture_prefetch_test.cpp app_accessible_test.cpp
  LIBS brenvik_app Qt6::Test)
target_include_directories(app_window_test PRIVATE ${PROJECT_SOURCE_DIR})
# The wave player through SDL's audio path (the disk driver stands in for a device).
brenvik_add_test(ui_sound_test LABEL ui
  SOURCES ui_main.cpp ui_sound_test.cpp
  LIBS brenvik_desktop Qt6::Test ${CMAKE_DL_LIBS})
target_compile_definitions(ui_sound_test PRIVATE
  BRENVIK_SDL_LIBRARY="${BRENVIK_SDL_LIBRARY}")
# The command line (plain C++), and the window shown as a normal window (--window).
brenvik_add_test(app_command_line_test LABEL core
  SOURCES app_command_line_test.cpp
  LIBS brenvik_command_line GTest::gtest_main)
# Where the game finds its wave files, in the build folder and installed.
brenvik_add_test(app_sounds_folder_test LABEL ui
  SOURCES app_sounds_folder_test.cpp
  LIBS brenvik_sounds_folder GTest::gtest_main)
# The window's factor from the room it has.
brenvik_add_test(app_window_scale_test LABEL core
  SOURCES app_window_scale_test.cpp
  LIBS brenvik_window_scale GTest::gtest_main)
# The window drawn at a factor, on a 1920 x 1080 screen of the offscreen platform (its own main).
brenvik_add_test(app_window_scaled_test LABEL ui
  SOURCES app_window_scaled_test.cpp
  LIBS brenvik_app Qt6::Test)
target_include_directories(app_window_scaled_test PRIVATE ${PROJECT_SOURCE_DIR})
brenvik_add_test(app_window_mode_test LABEL ui
  SOURCES ui_main.cpp app_window_mode_test.cpp
  LIBS brenvik_app Qt6::Test)
# The program before Qt starts, built and installed: --help and a bad option without a display,
# no display at all, a display that does not answer.
add_test(NAME app.StartsOrSaysWhyNot
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/app_start_test.sh $<TARGET_FILE:brenvik> ${CMAKE_BINARY_DIR}
    ${BRENVIK_GAMES_DIR} ${BRENVIK_SOUNDS_DIR})
set_tests_properties(app.StartsOrSaysWhyNot PROPERTIES LABELS ui TIMEOUT 60)
# The game kept between runs, through the window: restored by the next window, set aside when
# damaged, a folder that cannot be written, the moment of the write.
brenvik_add_test(app_autosave_test LABEL ui
  SOURCES ui_main.cpp app_autosave_test.cpp
  LIBS brenvik_app Qt6::Test)
target_include_directories(app_autosave_test PRIVATE ${PROJECT_SOURCE_DIR})
# RESIGN and the endings declared by it, through the window.
brenvik_add_test(app_resign_test LABEL ui
  SOURCES ui_main.cpp app_resign_test.cpp
  LIBS brenvik_app Qt6::Test)
target_include_directories(app_resign_test PRIVATE ${PROJECT_SOURCE_DIR})
# HINT: the search apart from the board's engine, and the window's entry and key.
brenvik_add_test(app_hint_test LABEL ui
  SOURCES ui_main.cpp app_hint_test.cpp
  LIBS brenvik_app brenvik_uci_client Qt6::Test)
target_include_directories(app_hint_test PRIVATE ${PROJECT_SOURCE_DIR})
# The game kept between runs: its text and its files.
brenvik_add_test(app_saved_game_test LABEL ui
  SOURCES app_saved_game_test.cpp
  LIBS brenvik_app GTest::gmock GTest::gtest_main)
# Drawing on a desktop that scales: a screen of pixel ratio 2 beside one of ratio 1 (its own
# main).
brenvik_add_test(app_pixel_ratio_test LABEL ui
  SOURCES app_pixel_ratio_test.cpp
  LIBS brenvik_app Qt6::Test)
target_include_directories(app_pixel_ratio_test PRIVATE ${PROJECT_SOURCE_DIR})
# Engine programs as opponents, against the fake engine of the match tests.
brenvik_add_test(app_engine_test LABEL ui
  SOURCES ui_main.cpp app_engine_test.cpp
  LIBS brenvik_app Qt6::Test)
target_include_directories(app_engine_test PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_definitions(app_engine_test PRIVATE
  BRENVIK_FAKE_ENGINE="$<TARGET_FILE:match_fake_engine>")
add_dependencies(app_engine_test match_fake_engine)
# The chess clock through the window, on a time source the tests move.
brenvik_add_test(app_clock_test LABEL ui
  SOURCES ui_main.cpp app_clock_test.cpp
  LIBS brenvik_app Qt6::Test)
target_include_directories(app_clock_test PRIVATE ${PROJECT_SOURCE_DIR})
