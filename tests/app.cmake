# The game program's tests, headless.
# The window: its layout, the new-game panel, the options, its reactions to the board, what it
# shows of the game, its keys and what it remembers, observed through recording sound and link
# seams.
brenvik_add_test(app_window_test LABEL ui
  SOURCES ui_main.cpp app_window_test.cpp app_newgame_test.cpp app_reactions_test.cpp
    app_status_test.cpp app_keys_test.cpp
  LIBS brenvik_app Qt6::Test)
target_include_directories(app_window_test PRIVATE ${PROJECT_SOURCE_DIR})
# The wave player through SDL's audio path (the disk driver stands in for a device).
brenvik_add_test(ui_sound_test LABEL ui
  SOURCES ui_main.cpp ui_sound_test.cpp
  LIBS brenvik_desktop Qt6::Test)
