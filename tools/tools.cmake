# The asset generators: the built-in piece set, the window's pictures and the sound effects. They
# are run by hand (tools/README.md); the build compiles them but never runs them, and their output
# is committed.
add_library(brenvik_piece_art STATIC
  ${CMAKE_CURRENT_LIST_DIR}/bmp_file.h
  ${CMAKE_CURRENT_LIST_DIR}/bmp_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/piece_palette.h
  ${CMAKE_CURRENT_LIST_DIR}/piece_palette.cpp
  ${CMAKE_CURRENT_LIST_DIR}/piece_shape.h
  ${CMAKE_CURRENT_LIST_DIR}/piece_shape.cpp
  ${CMAKE_CURRENT_LIST_DIR}/piece_raster.h
  ${CMAKE_CURRENT_LIST_DIR}/piece_raster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/piece_sheet.h
  ${CMAKE_CURRENT_LIST_DIR}/piece_sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/piece_preview.h
  ${CMAKE_CURRENT_LIST_DIR}/piece_preview.cpp
)
target_include_directories(brenvik_piece_art PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(brenvik_piece_art PUBLIC Qt6::Gui)

add_executable(brenvik-make-pieces ${CMAKE_CURRENT_LIST_DIR}/make_pieces.cpp)
target_link_libraries(brenvik-make-pieces PRIVATE brenvik_piece_art)

# The window's pictures (drawn with Qt; the new-game panel uses the piece set).
add_library(brenvik_window_art STATIC
  ${CMAKE_CURRENT_LIST_DIR}/window_style.h
  ${CMAKE_CURRENT_LIST_DIR}/window_style.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_layout.h
  ${CMAKE_CURRENT_LIST_DIR}/window_emblems.h
  ${CMAKE_CURRENT_LIST_DIR}/window_emblems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_background.h
  ${CMAKE_CURRENT_LIST_DIR}/window_background.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_frame.h
  ${CMAKE_CURRENT_LIST_DIR}/board_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/new_game_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/new_game_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_art.h
  ${CMAKE_CURRENT_LIST_DIR}/window_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_preview.h
  ${CMAKE_CURRENT_LIST_DIR}/window_preview.cpp
)
target_link_libraries(brenvik_window_art PUBLIC brenvik_piece_art)

add_executable(brenvik-make-window-art ${CMAKE_CURRENT_LIST_DIR}/make_window_art.cpp)
target_link_libraries(brenvik-make-window-art PRIVATE brenvik_window_art)

# The sound effects (plain C++).
add_library(brenvik_sound_art STATIC
  ${CMAKE_CURRENT_LIST_DIR}/sound_synth.h
  ${CMAKE_CURRENT_LIST_DIR}/sound_synth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wav_file.h
  ${CMAKE_CURRENT_LIST_DIR}/wav_file.cpp
)
target_include_directories(brenvik_sound_art PUBLIC ${PROJECT_SOURCE_DIR})

add_executable(brenvik-make-sounds ${CMAKE_CURRENT_LIST_DIR}/make_sounds.cpp)
target_link_libraries(brenvik-make-sounds PRIVATE brenvik_sound_art)
