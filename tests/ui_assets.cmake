# The committed built-in piece set, loaded through its resource file as the board control loads
# it, the generator's bitmap writer, and the platform's bitmap reader against Qt's.
brenvik_add_test(ui_pieceset_asset_test LABEL ui
  SOURCES ui_pieceset_asset_test.cpp ${PROJECT_SOURCE_DIR}/assets/pieces.qrc
  LIBS brenvik_art brenvik_asset_files brenvik_platform)

# The committed window pictures (through their resource file, as the window loads them) and
# sound effects, against their generators.
brenvik_add_test(ui_window_art_test LABEL ui
  SOURCES ui_main.cpp ui_window_art_test.cpp ${PROJECT_SOURCE_DIR}/assets/window.qrc
  LIBS brenvik_art brenvik_sound_art Qt6::Widgets)
target_compile_definitions(ui_window_art_test PRIVATE
  BRENVIK_SOUNDS="${PROJECT_SOURCE_DIR}/assets/sounds")

# The drawing library at every scale factor, its piece set for any square, and its cache.
brenvik_add_test(art_scale_test LABEL ui
  SOURCES art_scale_test.cpp art_cache_test.cpp
  LIBS brenvik_art)
