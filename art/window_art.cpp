/*
 * Pairs each picture's name with the function that draws it in one table. The name list, the
 * lookup by name and the full rendering all walk that table, so their names and order agree. The
 * resource text is built from the pictures handed in, so it lists just those.
 */
#include "art/window_art.h"

#include "art/board_frame.h"
#include "art/new_game_panel.h"
#include "art/window_background.h"
#include "art/window_emblems.h"

namespace {

struct PictureDrawing {
  const char* name;
  QImage (*render)(const ArtScale& scale);
};

// Captureless lambdas convert to plain function pointers and give every renderer the same
// signature, fixing the extra flag of the frames and the game-mode picture. The table's order is
// the order of the results.
constexpr PictureDrawing kPictures[] = {
    {"background", [](const ArtScale& s) { return RenderWindowBackground(s); }},
    {"new-game-panel", [](const ArtScale& s) { return RenderNewGamePanel(s); }},
    {"frame-black-at-bottom", [](const ArtScale& s) { return RenderBoardFrame(false, s); }},
    {"frame-white-at-bottom", [](const ArtScale& s) { return RenderBoardFrame(true, s); }},
    {"level-marker", [](const ArtScale& s) { return RenderLevelMarker(s); }},
    {"level-tick", [](const ArtScale& s) { return RenderLevelTick(s); }},
    {"two-players", [](const ArtScale& s) { return RenderGameModeArt(true, s); }},
    {"show-boardlines", [](const ArtScale& s) { return RenderShowBoardlines(s); }},
    {"sound-off", [](const ArtScale& s) { return RenderSoundOff(s); }},
    {"icon", [](const ArtScale& s) { return RenderAppIcon(s); }},
};

}  // namespace

QStringList WindowPictureNames() {
  QStringList names;
  for (const PictureDrawing& picture : kPictures) names.append(picture.name);
  return names;
}

QImage RenderWindowPicture(const QString& name, const ArtScale& scale) {
  for (const PictureDrawing& picture : kPictures) {
    if (name == picture.name) return picture.render(scale);
  }
  return {};
}

std::vector<WindowPicture> RenderWindowPictures(const ArtScale& scale) {
  std::vector<WindowPicture> pictures;
  for (const PictureDrawing& picture : kPictures) {
    pictures.push_back({picture.name, picture.render(scale)});
  }
  return pictures;
}

QByteArray WindowResourceFile(const std::vector<WindowPicture>& pictures) {
  QByteArray text = "<RCC>\n  <qresource prefix=\"/window\">\n";
  for (const WindowPicture& picture : pictures) {
    // The picture icon gives the alias icon.png for window/icon.png, which Qt then serves as
    // :/window/icon.png.
    const QByteArray file = picture.name.toUtf8() + ".png";
    text += "    <file alias=\"" + file + "\">window/" + file + "</file>\n";
  }
  text += "  </qresource>\n</RCC>\n";
  return text;
}
