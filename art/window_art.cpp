#include "art/window_art.h"

#include "art/board_frame.h"
#include "art/new_game_panel.h"
#include "art/window_background.h"
#include "art/window_emblems.h"

std::vector<WindowPicture> RenderWindowPictures(const ArtScale& scale) {
  return {
      {"background", RenderWindowBackground(scale)},
      {"new-game-panel", RenderNewGamePanel(scale)},
      {"frame-black-at-bottom", RenderBoardFrame(false, scale)},
      {"frame-white-at-bottom", RenderBoardFrame(true, scale)},
      {"level-marker", RenderLevelMarker(scale)},
      {"level-tick", RenderLevelTick(scale)},
      {"two-players", RenderGameModeArt(true, scale)},
      {"show-boardlines", RenderShowBoardlines(scale)},
      {"sound-off", RenderSoundOff(scale)},
      {"icon", RenderAppIcon(scale)},
  };
}

QByteArray WindowResourceFile(const std::vector<WindowPicture>& pictures) {
  QByteArray text = "<RCC>\n  <qresource prefix=\"/window\">\n";
  for (const WindowPicture& picture : pictures) {
    const QByteArray file = picture.name.toUtf8() + ".png";
    text += "    <file alias=\"" + file + "\">window/" + file + "</file>\n";
  }
  text += "  </qresource>\n</RCC>\n";
  return text;
}
