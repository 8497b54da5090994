# The board control TChessBrd: the game of brenvik_game (game/) drawn with the platform layer.
add_library(brenvik_ui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/chessbrd.h
  ${CMAKE_CURRENT_LIST_DIR}/chessbrd_coords.h
  ${CMAKE_CURRENT_LIST_DIR}/chessbrd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chessbrd_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chessbrd_pieceset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chessbrd_paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chessbrd_marks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chessbrd_arrows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chessbrd_engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chessbrd_moves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chessbrd_mouse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chessbrd_animation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chessbrd_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chessbrd_input_marks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chessbrd_chooser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chessbrd_keyboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chessbrd_accessible.cpp
  # The built-in piece set "SETQUADEN40", embedded as a Qt resource.
  ${PROJECT_SOURCE_DIR}/assets/pieces.qrc
)
# brenvik_art draws the built-in set again for a screen that scales.
target_link_libraries(brenvik_ui PUBLIC brenvik_platform brenvik_core Qt6::Widgets
  PRIVATE brenvik_art)
