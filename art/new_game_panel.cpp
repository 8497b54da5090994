#include "art/new_game_panel.h"

#include <QPainter>

#include "art/piece_sheet.h"
#include "art/window_emblems.h"
#include "art/window_layout.h"
#include "art/window_style.h"

namespace {

constexpr QSize kPanelPictureSize(355, 204);
constexpr QColor kButtonFace(14, 32, 86);
constexpr QRect kModeBox(9, 9, 181, 164);
constexpr QRect kLevelBox(197, 9, 149, 164);
constexpr double kHeadingMiddle = 26;
constexpr int kModeTextLeft = 86;
constexpr int kLevelTextLeft = 236;
// The check box inside the tick's picture.
constexpr QRect kCheckBox(2, 1, 14, 14);
constexpr int kKnightColumn = 1;
constexpr int kWhiteRow = 0;
constexpr int kBlackRow = 2;

QFont PanelFont() {
  return Lettering(13);
}

void DrawBox(QPainter& painter, const QRect& box, const char* heading) {
  DrawRoundedBox(painter, box, kRuleBlue, 4);
  DrawHeading(painter, heading, QPointF(box.left() + 10, kHeadingMiddle), Align::Left,
              box.right() - 9);
}

void DrawCheckBox(QPainter& painter, QPoint tickAt) {
  DrawRoundedBox(painter, kCheckBox.translated(tickAt), kIceBlue, 2.5, kRecessNavy);
}

double Middle(const QRect& area) {
  return area.top() + area.height() / 2.0;
}

// A soft light rim around a piece, so that a black piece stands out on the dark panel: pixels
// near the piece's mask are lightened towards the rim colour, the nearer the more.
void DrawHalo(QImage& image, const QImage& sheet, int column, int pieceRow, QPoint topLeft) {
  const QColor rim(150, 176, 226);
  const int cell = sheet.height() / 4;
  const auto opaque = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < cell && y < cell &&
           (sheet.pixel(column * cell + x, (pieceRow + 1) * cell + y) & 0xffffff) != 0xffffff;
  };
  for (int y = -2; y < cell + 2; ++y) {
    for (int x = -2; x < cell + 2; ++x) {
      if (opaque(x, y)) continue;
      int nearest = 9;  // squared distance to the nearest piece pixel, up to 8
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          if (opaque(x + dx, y + dy)) nearest = std::min(nearest, dx * dx + dy * dy);
        }
      }
      if (nearest > 5) continue;
      const double strength = nearest == 1 ? 0.7 : nearest == 2 ? 0.45 : 0.2;
      const QPoint at = topLeft + QPoint(x, y);
      const QColor under = image.pixelColor(at);
      image.setPixelColor(
          at, QColor::fromRgbF(under.redF() + (rim.redF() - under.redF()) * strength,
                               under.greenF() + (rim.greenF() - under.greenF()) * strength,
                               under.blueF() + (rim.blueF() - under.blueF()) * strength));
    }
  }
}

void DrawKnight(QImage& image, const QImage& sheet, int pieceRow, QPoint topLeft) {
  if (pieceRow == kBlackRow) DrawHalo(image, sheet, kKnightColumn, pieceRow, topLeft);
  DrawMaskedPiece(image, sheet, kKnightColumn, pieceRow, topLeft);
}

void DrawModeRows(QImage& image, const QImage& sheet) {
  const int cell = sheet.height() / 4;
  const auto pieceTop = [&](const QRect& area) { return int(Middle(area)) - cell / 2; };
  DrawKnight(image, sheet, kWhiteRow, QPoint(31, pieceTop(kPlayWhite.area)));
  DrawKnight(image, sheet, kBlackRow, QPoint(31, pieceTop(kPlayBlack.area)));
  DrawKnight(image, sheet, kWhiteRow, QPoint(18, pieceTop(kTwoPlayers.area)));
  DrawKnight(image, sheet, kBlackRow, QPoint(44, pieceTop(kTwoPlayers.area)));
  QPainter painter(&image);
  for (const PanelEntry& entry : {kPlayWhite, kPlayBlack, kTwoPlayers}) {
    DrawInk(painter, entry.text, PanelFont(), kEntryText,
            QPointF(kModeTextLeft, Middle(entry.area)), Align::Left);
  }
}

}  // namespace

QImage RenderNewGamePanel(const QImage& pieceSheet) {
  QImage image(kPanelPictureSize, QImage::Format_RGB32);
  image.fill(kPanelNavy);
  {
    QPainter painter(&image);
    // Square corners: the panel lies over the board, and its picture covers it edge to edge.
    painter.setBrush(kPanelNavy);
    painter.setPen(QPen(kHeadingGold, 1));
    painter.drawRect(QRectF(0.5, 0.5, image.width() - 1, image.height() - 1));
    DrawBox(painter, kModeBox, "GAME MODE");
    DrawBox(painter, kLevelBox, "LEVEL");
    for (std::size_t i = 0; i < kLevelNames.size(); ++i) {
      DrawCheckBox(painter, QPoint(kTickLeft, kTickTops[i]));
      DrawInk(painter, kLevelNames[i], PanelFont(), kEntryText,
              QPointF(kLevelTextLeft, Middle(kLevelAreas[i])), Align::Left);
    }
    DrawRoundedBox(painter, kCancel.area, kIceBlue, 4, kButtonFace);
    DrawInk(painter, kCancel.text, Lettering(12), kEntryText, QRectF(kCancel.area).center(),
            Align::Centre);
  }
  DrawModeRows(image, pieceSheet);
  return image;
}

QImage RenderLevelTick() {
  QImage image(kTickSize, QImage::Format_RGB32);
  image.fill(kPanelNavy);
  QPainter painter(&image);
  DrawCheckBox(painter, QPoint(0, 0));
  DrawTick(painter, QRectF(4, 1, 15, 12), 2.6);
  return image;
}
