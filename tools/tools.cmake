# The asset generators: the built-in piece set, the window's pictures and the sound effects. They
# are run by hand (tools/README.md); the build compiles them but never runs them, and their output
# is committed. The drawings themselves are the library brenvik_art (art/); the generators write
# them at factor 1, with the files and previews around them.
add_library(brenvik_asset_files STATIC
  ${CMAKE_CURRENT_LIST_DIR}/bmp_file.h
  ${CMAKE_CURRENT_LIST_DIR}/bmp_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/piece_preview.h
  ${CMAKE_CURRENT_LIST_DIR}/piece_preview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_preview.h
  ${CMAKE_CURRENT_LIST_DIR}/window_preview.cpp
)
target_link_libraries(brenvik_asset_files PUBLIC brenvik_art)

add_executable(brenvik-make-pieces ${CMAKE_CURRENT_LIST_DIR}/make_pieces.cpp)
target_link_libraries(brenvik-make-pieces PRIVATE brenvik_asset_files)

add_executable(brenvik-make-window-art ${CMAKE_CURRENT_LIST_DIR}/make_window_art.cpp)
target_link_libraries(brenvik-make-window-art PRIVATE brenvik_asset_files)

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
