/*
 * Runs FcInit on a second thread and joins it at most once.
 */
#include "app/font_config_load.h"

#include <fontconfig/fontconfig.h>

TFontConfigLoad::TFontConfigLoad() : thread_([] { FcInit(); }) {}

TFontConfigLoad::~TFontConfigLoad() {
  Join();
}

void TFontConfigLoad::Join() {
  if (thread_.joinable()) thread_.join();
}
