# The game program brenvik: the game window (brenvik_app) over the board control, and the
# desktop services it uses (brenvik_desktop: sound effects through SDL2's audio, web links).
include(GNUInstallDirs)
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
  ${CMAKE_CURRENT_LIST_DIR}/active_area.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spoken_status.h
  ${CMAKE_CURRENT_LIST_DIR}/spoken_status.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_accessible.h
  ${CMAKE_CURRENT_LIST_DIR}/window_accessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/centring.h
  ${CMAKE_CURRENT_LIST_DIR}/levels.h
  ${CMAKE_CURRENT_LIST_DIR}/game_status.h
  ${CMAKE_CURRENT_LIST_DIR}/move_list_rows.h
  ${CMAKE_CURRENT_LIST_DIR}/move_table.h
  ${CMAKE_CURRENT_LIST_DIR}/move_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/remembered.h
  ${CMAKE_CURRENT_LIST_DIR}/remembered.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_colours.h
  ${CMAKE_CURRENT_LIST_DIR}/result_banner.h
  ${CMAKE_CURRENT_LIST_DIR}/result_banner.cpp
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
  ${CMAKE_CURRENT_LIST_DIR}/game_chooser.h
  ${CMAKE_CURRENT_LIST_DIR}/game_chooser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_window_autosave.cpp
  ${PROJECT_SOURCE_DIR}/assets/window.qrc
)
target_link_libraries(brenvik_app PUBLIC brenvik_ui brenvik_desktop brenvik_art brenvik_window_scale
  Qt6::Widgets)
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

# The program reads its seven wave files by bare name from its working folder: the build puts
# them beside the program, so that it plays its sounds when started from the build folder.
set(BRENVIK_SOUNDS)
foreach(name Place Capture Check Mate Draw bip abre)
  list(APPEND BRENVIK_SOUNDS ${PROJECT_SOURCE_DIR}/assets/sounds/${name}.wav)
endforeach()
add_custom_command(TARGET brenvik POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${BRENVIK_SOUNDS} $<TARGET_FILE_DIR:brenvik>
  VERBATIM)

# Install: the program in libexec, started by the launcher bin/brenvik from the folder of its
# wave files; a desktop entry and the icon in the freedesktop places.
set(BRENVIK_LIBEXEC_DIR ${CMAKE_INSTALL_LIBEXECDIR}/brenvik)
set(BRENVIK_SOUNDS_DIR ${CMAKE_INSTALL_DATADIR}/brenvik/sounds)
# The launcher finds the prefix from its own place, so the installed tree can be moved.
file(RELATIVE_PATH BRENVIK_BIN_TO_PREFIX /prefix/${CMAKE_INSTALL_BINDIR} /prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/brenvik.sh.in ${CMAKE_CURRENT_BINARY_DIR}/launcher/brenvik
  @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)
install(TARGETS brenvik RUNTIME DESTINATION ${BRENVIK_LIBEXEC_DIR})
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/launcher/brenvik DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${BRENVIK_SOUNDS} DESTINATION ${BRENVIK_SOUNDS_DIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/brenvik.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/window/icon.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME brenvik.png)
