# The game program brenvik: the game window (brenvik_app) over the board control, and the
# desktop services it uses (brenvik_desktop: sound effects through SDL2's audio, web links).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# SDL2 is compiled against but not linked: the player loads it with the first sound, so that the
# dynamic loader does not load it and its dependencies before the window shows.
set(BRENVIK_SDL_LIBRARY "libSDL2-2.0.so.0" CACHE STRING
    "The SDL2 shared library the game loads for its first sound")

set(BRENVIK_RULES_URL "https://en.wikipedia.org/wiki/Rules_of_chess" CACHE STRING
    "The page RULES opens")
set(BRENVIK_HOME_URL "https://brenvik.org/" CACHE STRING
    "The home page the web-site entry and SUPPORT open")

add_library(brenvik_desktop STATIC
  ${PROJECT_SOURCE_DIR}/platform/sound.h
  ${PROJECT_SOURCE_DIR}/platform/sound.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl_audio_library.h
  ${PROJECT_SOURCE_DIR}/platform/sdl_audio_library.cpp
  ${PROJECT_SOURCE_DIR}/platform/web_link.h
  ${PROJECT_SOURCE_DIR}/platform/web_link.cpp
)
target_include_directories(brenvik_desktop PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(brenvik_desktop PUBLIC Qt6::Widgets PRIVATE ${CMAKE_DL_LIBS})
target_include_directories(brenvik_desktop PRIVATE
  $<TARGET_PROPERTY:PkgConfig::SDL2,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_options(brenvik_desktop PRIVATE
  $<TARGET_PROPERTY:PkgConfig::SDL2,INTERFACE_COMPILE_OPTIONS>)
target_compile_definitions(brenvik_desktop PRIVATE
  BRENVIK_SDL_LIBRARY="${BRENVIK_SDL_LIBRARY}")

# The command line, read before Qt starts (plain C++, so its test needs no Qt).
add_library(brenvik_command_line STATIC
  ${CMAKE_CURRENT_LIST_DIR}/command_line.h
  ${CMAKE_CURRENT_LIST_DIR}/command_line.cpp
)
target_include_directories(brenvik_command_line PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(brenvik_command_line PUBLIC brenvik_game)
set_target_properties(brenvik_command_line PROPERTIES AUTOMOC OFF)

# The window's factor from the room on the screen (plain functions of sizes, so its test needs
# no display).
add_library(brenvik_window_scale STATIC
  ${CMAKE_CURRENT_LIST_DIR}/window_scale.h
  ${CMAKE_CURRENT_LIST_DIR}/window_scale.cpp
)
target_include_directories(brenvik_window_scale PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(brenvik_window_scale PUBLIC Qt6::Core)
set_target_properties(brenvik_window_scale PROPERTIES AUTOMOC OFF)

# The window's pictures are embedded under the resource prefix /window (assets/window.qrc).
add_library(brenvik_app STATIC
  ${CMAKE_CURRENT_LIST_DIR}/active_area.h
  ${CMAKE_CURRENT_LIST_DIR}/focus_frame.h
  ${CMAKE_CURRENT_LIST_DIR}/active_area.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spoken_status.h
  ${CMAKE_CURRENT_LIST_DIR}/spoken_status.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_accessible.h
  ${CMAKE_CURRENT_LIST_DIR}/window_accessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/centring.h
  ${CMAKE_CURRENT_LIST_DIR}/levels.h
  ${CMAKE_CURRENT_LIST_DIR}/uci_opponent.h
  ${CMAKE_CURRENT_LIST_DIR}/uci_opponent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_window_engines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_list.h
  ${CMAKE_CURRENT_LIST_DIR}/engine_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_adding.h
  ${CMAKE_CURRENT_LIST_DIR}/engine_adding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_window_adding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_window_engine_level.cpp
  ${CMAKE_CURRENT_LIST_DIR}/first_paint_watch.h
  ${CMAKE_CURRENT_LIST_DIR}/game_status.h
  ${CMAKE_CURRENT_LIST_DIR}/move_list_rows.h
  ${CMAKE_CURRENT_LIST_DIR}/move_table.h
  ${CMAKE_CURRENT_LIST_DIR}/move_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/remembered.h
  ${CMAKE_CURRENT_LIST_DIR}/remembered.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_colours.h
  ${CMAKE_CURRENT_LIST_DIR}/result_banner.h
  ${CMAKE_CURRENT_LIST_DIR}/result_banner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clock_display.h
  ${CMAKE_CURRENT_LIST_DIR}/clock_display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_window_clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_overlay.h
  ${CMAKE_CURRENT_LIST_DIR}/help_overlay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_prefetch.h
  ${CMAKE_CURRENT_LIST_DIR}/picture_prefetch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets.h
  ${CMAKE_CURRENT_LIST_DIR}/widgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/web_addresses.h
  ${CMAKE_CURRENT_LIST_DIR}/web_addresses.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_window.h
  ${CMAKE_CURRENT_LIST_DIR}/game_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_window_newgame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_window_options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_window_reactions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/saved_game.h
  ${CMAKE_CURRENT_LIST_DIR}/saved_game.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_window_mode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_window_scale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display_check.h
  ${CMAKE_CURRENT_LIST_DIR}/display_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_window_status.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_window_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_window_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_engine_stop.h
  ${CMAKE_CURRENT_LIST_DIR}/game_window_resign.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hint_search.h
  ${CMAKE_CURRENT_LIST_DIR}/hint_search.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_window_hint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_chooser.h
  ${CMAKE_CURRENT_LIST_DIR}/game_chooser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_window_autosave.cpp
  ${PROJECT_SOURCE_DIR}/assets/window.qrc
)
target_link_libraries(brenvik_app PUBLIC brenvik_ui brenvik_desktop brenvik_art brenvik_window_scale
  brenvik_uci_client
  Qt6::Widgets)
# The same pictures as art cache entries, made from the PNGs at build time and embedded under
# /window-pixels: at factor 1 the window reads them (picture_prefetch.cpp), which costs a first
# start less than decoding the PNGs.
add_executable(built_in_pictures ${PROJECT_SOURCE_DIR}/art/built_in_pictures.cpp)
target_link_libraries(built_in_pictures PRIVATE brenvik_art)
set(BRENVIK_WINDOW_PNGS background new-game-panel frame-black-at-bottom frame-white-at-bottom
  level-marker level-tick two-players show-boardlines sound-off icon)
set(BRENVIK_PIXELS_DIR ${CMAKE_CURRENT_BINARY_DIR}/window_pixels)
set(BRENVIK_WINDOW_PNG_FILES "")
set(BRENVIK_WINDOW_PIXEL_FILES "")
foreach(name IN LISTS BRENVIK_WINDOW_PNGS)
  list(APPEND BRENVIK_WINDOW_PNG_FILES ${PROJECT_SOURCE_DIR}/assets/window/${name}.png)
  list(APPEND BRENVIK_WINDOW_PIXEL_FILES ${BRENVIK_PIXELS_DIR}/${name}.pixels)
endforeach()
add_custom_command(OUTPUT ${BRENVIK_WINDOW_PIXEL_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${BRENVIK_PIXELS_DIR}
  COMMAND built_in_pictures ${BRENVIK_PIXELS_DIR} ${BRENVIK_WINDOW_PNG_FILES}
  DEPENDS built_in_pictures ${BRENVIK_WINDOW_PNG_FILES}
  COMMENT "Window pictures as built-in entries")
qt_add_resources(brenvik_app window_pixels PREFIX /window-pixels BASE ${BRENVIK_PIXELS_DIR}
  FILES ${BRENVIK_WINDOW_PIXEL_FILES})
# The hint asks Stockfish as a UCI engine.
target_link_libraries(brenvik_app PRIVATE brenvik_uci_client)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/web_addresses.cpp PROPERTIES
  COMPILE_DEFINITIONS "BRENVIK_RULES_URL=\"${BRENVIK_RULES_URL}\";BRENVIK_HOME_URL=\"${BRENVIK_HOME_URL}\"")

# fontconfig (Qt's own font source on Linux) and the session bus (Qt's accessibility bridge's) are
# started on early (start_ahead.h).
find_package(Fontconfig REQUIRED)
add_executable(brenvik ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_ahead.h
  ${CMAKE_CURRENT_LIST_DIR}/start_ahead.cpp)
target_link_libraries(brenvik PRIVATE brenvik_app brenvik_command_line Fontconfig::Fontconfig
  Qt6::DBus)
target_compile_definitions(brenvik PRIVATE BRENVIK_VERSION="${PROJECT_VERSION}")

# Install: the program in games/ and its sounds in the game's data folder (CMakeLists.txt); the
# desktop entry and the icons in the freedesktop places. The program
# finds its wave files from its own folder (app/sounds_folder.h): beside it in the build folder,
# where the build copies them, or installed at BRENVIK_SOUNDS_FROM_PROGRAM from it.
set(BRENVIK_SOUNDS_DIR ${BRENVIK_DATA_DIR}/sounds)
file(RELATIVE_PATH BRENVIK_SOUNDS_FROM_PROGRAM /prefix/${BRENVIK_GAMES_DIR} /prefix/${BRENVIK_SOUNDS_DIR})
add_library(brenvik_sounds_folder STATIC
  ${CMAKE_CURRENT_LIST_DIR}/sounds_folder.h
  ${CMAKE_CURRENT_LIST_DIR}/sounds_folder.cpp
)
target_include_directories(brenvik_sounds_folder PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(brenvik_sounds_folder PUBLIC Qt6::Core)
set_target_properties(brenvik_sounds_folder PROPERTIES AUTOMOC OFF)
target_link_libraries(brenvik PRIVATE brenvik_sounds_folder)
target_compile_definitions(brenvik PRIVATE
  BRENVIK_SOUNDS_FROM_PROGRAM="${BRENVIK_SOUNDS_FROM_PROGRAM}")

set(BRENVIK_SOUNDS)
foreach(name Place Capture Check Mate Draw bip abre)
  list(APPEND BRENVIK_SOUNDS ${PROJECT_SOURCE_DIR}/assets/sounds/${name}.wav)
endforeach()
add_custom_command(TARGET brenvik POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${BRENVIK_SOUNDS} $<TARGET_FILE_DIR:brenvik>
  VERBATIM)

install(TARGETS brenvik RUNTIME DESTINATION ${BRENVIK_GAMES_DIR} COMPONENT game)
install(FILES ${BRENVIK_SOUNDS} DESTINATION ${BRENVIK_SOUNDS_DIR} COMPONENT game)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/brenvik.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/assets/window/icon.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME brenvik.png
  COMPONENT game)
