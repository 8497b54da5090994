# The programs bench/startup.sh races the game against, and the watch it times them with:
# bench_bare_window, the lightest Qt window of the game's shape (the floor), and map_watch,
# which reports the moment a window is mapped on the X display.
add_executable(bench_bare_window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bare_window.qrc)
target_link_libraries(bench_bare_window PRIVATE Qt6::Widgets)

find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
add_executable(map_watch ${CMAKE_CURRENT_LIST_DIR}/map_watch.cpp)
target_link_libraries(map_watch PRIVATE PkgConfig::XCB)
