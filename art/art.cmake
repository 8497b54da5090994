# brenvik_art: the window's pictures and the piece set, drawn with Qt Gui (no Widgets) at any
# scale factor. The generators in tools/ write the factor-1 drawings as the committed assets.
add_library(brenvik_art STATIC
  ${CMAKE_CURRENT_LIST_DIR}/art_scale.h
  ${CMAKE_CURRENT_LIST_DIR}/piece_palette.h
  ${CMAKE_CURRENT_LIST_DIR}/piece_palette.cpp
  ${CMAKE_CURRENT_LIST_DIR}/piece_shape.h
  ${CMAKE_CURRENT_LIST_DIR}/piece_shape.cpp
  ${CMAKE_CURRENT_LIST_DIR}/piece_raster.h
  ${CMAKE_CURRENT_LIST_DIR}/piece_raster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/piece_sheet.h
  ${CMAKE_CURRENT_LIST_DIR}/piece_sheet.cpp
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
)
target_include_directories(brenvik_art PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(brenvik_art PUBLIC Qt6::Gui)
target_sources(brenvik_art PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/art_cache.h
  ${CMAKE_CURRENT_LIST_DIR}/art_cache.cpp
)

# The cache's entries are keyed by the program's version and a fingerprint of the drawing code:
# editing any file of art/ re-runs the configuration, which takes a new fingerprint, so a
# program that draws differently never reads pictures cached by another.
file(GLOB BRENVIK_ART_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.h
     ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BRENVIK_ART_SOURCES})
set(BRENVIK_ART_HASHES "")
foreach(source IN LISTS BRENVIK_ART_SOURCES)
  file(SHA1 ${source} hash)
  string(APPEND BRENVIK_ART_HASHES ${hash})
endforeach()
string(SHA1 BRENVIK_ART_FINGERPRINT "${BRENVIK_ART_HASHES}")
string(SUBSTRING ${BRENVIK_ART_FINGERPRINT} 0 12 BRENVIK_ART_FINGERPRINT)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/art_cache.cpp PROPERTIES
  COMPILE_DEFINITIONS
  "BRENVIK_VERSION=\"${PROJECT_VERSION}\";BRENVIK_ART_FINGERPRINT=\"${BRENVIK_ART_FINGERPRINT}\"")
