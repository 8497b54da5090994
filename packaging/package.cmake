# The Debian packages, made by CPack from the install rules: `cpack -G DEB` in the build folder.
#   brenvik          the game, brenvik-uci and brenvik-match in /usr/games, the sounds and the
#                    book of openings, the desktop entry, the icons, the AppStream metainfo and
#                    the manual pages (component "game")
#   libbrenvik-dev   the library's headers and CMake files once the library is installed; for
#                    now only its copyright and changelog (component "dev")
# CPack rather than a debian/ folder: the packages come from the very install rules that
# `cmake --install` uses, so the layout is written once, and the one command works in any build
# folder. Depends is still found by dpkg-shlibdeps from the programs' linked libraries.

set(BRENVIK_SCREENSHOT_URL "${BRENVIK_HOME_URL}screenshot.png" CACHE STRING
    "Where the software centre finds the game's screenshot (docs/screenshot.png, published)")
set(BRENVIK_MAINTAINER "The Brenvik authors <authors@brenvik.org>")

# The metainfo, the copyright file and the changelog, filled in with the version and addresses;
# every package carries its copyright file and changelog under /usr/share/doc/<package>.
set(BRENVIK_PACKAGING ${CMAKE_CURRENT_LIST_DIR})
set(BRENVIK_METAINFO ${CMAKE_BINARY_DIR}/packaging/org.brenvik.brenvik.metainfo.xml)
configure_file(${BRENVIK_PACKAGING}/org.brenvik.brenvik.metainfo.xml.in ${BRENVIK_METAINFO} @ONLY)
configure_file(${BRENVIK_PACKAGING}/copyright ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)
install(FILES ${BRENVIK_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)

# Manual pages and the changelog are installed compressed, as Debian wants them (gzip -9n: no
# name or time stamp, so the same sources give the same bytes).
find_program(BRENVIK_GZIP gzip REQUIRED)
set(BRENVIK_COMPRESSED)
function(brenvik_compress source output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "\"$0\" -9nc \"$1\" > \"$2\"" ${BRENVIK_GZIP} ${source} ${output}
    DEPENDS ${source} VERBATIM)
  set(BRENVIK_COMPRESSED ${BRENVIK_COMPRESSED} ${output} PARENT_SCOPE)
endfunction()
set(BRENVIK_VERSION ${PROJECT_VERSION})
foreach(page brenvik brenvik-uci brenvik-match)
  configure_file(${BRENVIK_PACKAGING}/man/${page}.6 ${CMAKE_BINARY_DIR}/packaging/man/${page}.6
    @ONLY)
  brenvik_compress(${CMAKE_BINARY_DIR}/packaging/man/${page}.6
    ${CMAKE_BINARY_DIR}/packaging/man/${page}.6.gz)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/man/${page}.6.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
endforeach()
brenvik_compress(${BRENVIK_PACKAGING}/changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_target(brenvik_package_files ALL DEPENDS ${BRENVIK_COMPRESSED})
foreach(pair game:brenvik dev:libbrenvik-dev)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 component)
  list(GET pair 1 package)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

# The icons at the usual sizes, drawn by tools/make_window_art.cpp (256 is the window's own).
foreach(size 16 22 24 32 48 64 128)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/${size}x${size}/brenvik.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT game)
endforeach()

set(CPACK_PACKAGE_NAME brenvik)
set(CPACK_PACKAGE_VENDOR "The Brenvik authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${BRENVIK_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${BRENVIK_HOME_URL})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL game dev)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${BRENVIK_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME brenvik)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see: SDL2 is loaded with the first sound (dlopen), the X11 platform
# plugin is Qt's own plugin, and "Arial" must resolve to Liberation Sans.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "libsdl2-2.0-0, qt6-qpa-plugins, fonts-liberation2")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS stockfish)
set(CPACK_DEBIAN_GAME_DESCRIPTION "chess game against the computer or a friend
Brenvik is a chess game for the desktop: play the computer as White or
Black at one of five levels, from NOVICE to MASTER, or play a friend on
one board. The game in progress is kept after every move; games are saved
and opened as PGN files.
.
The package also holds brenvik-uci, the game's engine for chess programs
that speak UCI, and brenvik-match, which plays matches between engines.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libbrenvik-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DEV_DESCRIPTION "development files of the Brenvik chess library
The headers and CMake package files of the library behind the Brenvik chess
game: its rules, game record and engine. This version of the package holds
no files of its own yet.")
include(CPack)
