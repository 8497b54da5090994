# The committed built-in piece set, loaded through its resource file as the board control loads
# it, and the generator's bitmap writer.
brenvik_add_test(ui_pieceset_asset_test LABEL ui
  SOURCES ui_pieceset_asset_test.cpp ${PROJECT_SOURCE_DIR}/assets/pieces.qrc
  LIBS brenvik_piece_art)
