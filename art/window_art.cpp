#include "art/window_art.h"

#include "art/board_frame.h"
#include "art/new_game_panel.h"
#include "art/window_background.h"
#include "art/window_emblems.h"

std::vector<WindowPicture> RenderWindowPictures(const QImage& pieceSheet) {
  return {
      {"background", RenderWindowBackground()},
      {"new-game-panel", RenderNewGamePanel(pieceSheet)},
      {"frame-black-at-bottom", RenderBoardFrame(false)},
      {"frame-white-at-bottom", RenderBoardFrame(true)},
      {"level-marker", RenderLevelMarker()},
      {"level-tick", RenderLevelTick()},
      {"two-players", RenderGameModeArt(true)},
      {"show-boardlines", RenderShowBoardlines()},
      {"sound-off", RenderSoundOff()},
      {"icon", RenderAppIcon()},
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
