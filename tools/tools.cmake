# The piece-set generator. It draws the built-in piece set and its preview and is run by hand
# (tools/README.md); the build compiles it but never runs it, and its output is committed.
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
