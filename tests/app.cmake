# The game window, headless: its layout, the new-game panel, the options and its reactions to the
# board, observed through recording sound and link seams.
brenvik_add_test(app_window_test LABEL ui
  SOURCES ui_main.cpp app_window_test.cpp app_newgame_test.cpp app_reactions_test.cpp
  LIBS brenvik_app Qt6::Test)
target_include_directories(app_window_test PRIVATE ${PROJECT_SOURCE_DIR})
