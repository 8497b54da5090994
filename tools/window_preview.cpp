/*
 * Composes the picture in layers, each covering the ones before: background, frame and level
 * marker, board with pieces, new-game panel with its tick, and the optional outlines. Every
 * painter lives in its own scope, so that it has ended before the next step opens one on the same
 * image.
 */
#include "tools/window_preview.h"

#include <QPainter>

#include "art/piece_sheet.h"
#include "art/window_layout.h"
#include "art/window_style.h"

namespace {

// Indexes both kLevelMarkers and kTickTops, so the marker and the tick show the same level.
constexpr int kNormal = 2;

// Returns a reference into pictures, which must outlive its use. An unknown name gives a null
// image; that one is static so that the reference stays valid.
const QImage& Picture(const std::vector<WindowPicture>& pictures, const char* name) {
  for (const WindowPicture& picture : pictures) {
    if (picture.name == name) return picture.image;
  }
  static const QImage none;
  return none;
}

void DrawBoard(QImage& preview, const QImage& sheet) {
  {
    QPainter painter(&preview);
    for (int rank = 0; rank < 8; ++rank) {
      for (int file = 0; file < 8; ++file) {
        const bool light = (file + rank) % 2 == 0;
        painter.fillRect(kBoard.left() + file * kSquare, kBoard.top() + rank * kSquare, kSquare,
                         kSquare, light ? kLightSquare : kDarkSquare);
      }
    }
  }
  // Columns of the sheet: P N B R Q K.
  constexpr int kBackRank[8] = {3, 1, 2, 4, 5, 2, 1, 3};
  const int cell = sheet.height() / 4;
  const int inset = (kSquare - cell) / 2;
  for (int file = 0; file < 8; ++file) {
    const int x = kBoard.left() + file * kSquare + inset;
    const auto y = [&](int rank) { return kBoard.top() + rank * kSquare + inset; };
    // Rank 0 is the top of the board, so Black, from sheet row 2, stands on ranks 0 and 1 and
    // White, from row 0, on 6 and 7.
    DrawMaskedPiece(preview, sheet, kBackRank[file], 2, QPoint(x, y(0)));
    DrawMaskedPiece(preview, sheet, 0, 2, QPoint(x, y(1)));
    DrawMaskedPiece(preview, sheet, 0, 0, QPoint(x, y(6)));
    DrawMaskedPiece(preview, sheet, kBackRank[file], 0, QPoint(x, y(7)));
  }
}

void OutlineAreas(QImage& preview) {
  QPainter painter(&preview);
  painter.setPen(QColor(255, 0, 0));
  // A one-pixel pen makes drawRect cover one pixel more than the rectangle each way, so a 10 x 10
  // area is drawn as 9 x 9 to keep the outline inside it.
  const auto outline = [&](const QRect& r) { painter.drawRect(r.adjusted(0, 0, -1, -1)); };
  for (const PanelEntry& entry : kLeftColumnEntries) outline(entry.area);
  for (const PanelEntry& entry : kHistoryEntries) outline(entry.area);
  outline(kShowBoardlines.area);
  outline(kSoundOff.area);
  for (const QPoint marker : kLevelMarkers) outline(QRect(marker, kLevelMarkerSize));
  outline(kGameModePicture);
  outline(kMoveList);
  // The panel's areas are stored relative to its corner and need shifting to window coordinates.
  const QPoint panel = kNewGamePanel.topLeft();
  for (const PanelEntry& entry : {kPlayWhite, kPlayBlack, kTwoPlayers, kCancel}) {
    outline(entry.area.translated(panel));
  }
  for (const QRect& area : kLevelAreas) outline(area.translated(panel));
  for (const int top : kTickTops) outline(QRect(QPoint(kTickLeft, top) + panel, kTickShown));
}

}  // namespace

QImage RenderWindowPreview(const std::vector<WindowPicture>& pictures, const QImage& pieceSheet,
                           bool outlineAreas) {
  QImage preview = Picture(pictures, "background").convertToFormat(QImage::Format_RGB32);
  {
    QPainter painter(&preview);
    painter.drawImage(kFrameAt, Picture(pictures, "frame-white-at-bottom"));
    painter.drawImage(kLevelMarkers[kNormal], Picture(pictures, "level-marker"));
  }
  DrawBoard(preview, pieceSheet);
  {
    QPainter painter(&preview);
    const QPoint panel = kNewGamePanel.topLeft();
    painter.drawImage(panel, Picture(pictures, "new-game-panel"));
    // The source rectangle crops the tick picture to its top-left kTickShown part.
    painter.drawImage(panel + QPoint(kTickLeft, kTickTops[kNormal]),
                      Picture(pictures, "level-tick"), QRect(QPoint(0, 0), kTickShown));
  }
  if (outlineAreas) OutlineAreas(preview);
  return preview;
}
