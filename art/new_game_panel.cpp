#include "art/new_game_panel.h"

#include <QPainter>

#include "art/art_scale.h"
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
// near the piece's mask are lightened towards the rim colour, the nearer the more. The rim is two
// design pixels wide: distances are measured in design pixels at the device scale.
void DrawHalo(QImage& image, const QImage& sheet, int column, int pieceRow, QPoint topLeft,
              double scale) {
  const QColor rim(150, 176, 226);
  const int cell = sheet.height() / 4;
  const int reach = ScaledLength(2, scale);
  const auto opaque = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < cell && y < cell &&
           (sheet.pixel(column * cell + x, (pieceRow + 1) * cell + y) & 0xffffff) != 0xffffff;
  };
  for (int y = -reach; y < cell + reach; ++y) {
    for (int x = -reach; x < cell + reach; ++x) {
      if (opaque(x, y)) continue;
      int nearest = 2 * reach * reach + 1;  // squared distance to the nearest piece pixel
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          if (opaque(x + dx, y + dy)) nearest = std::min(nearest, dx * dx + dy * dy);
        }
      }
      const double distance = nearest / (scale * scale);  // squared, in design pixels
      if (distance > 5) continue;
      const double strength = distance <= 1 ? 0.7 : distance <= 2 ? 0.45 : 0.2;
      const QPoint at = topLeft + QPoint(x, y);
      const QColor under = image.pixelColor(at);
      image.setPixelColor(
          at, QColor::fromRgbF(under.redF() + (rim.redF() - under.redF()) * strength,
                               under.greenF() + (rim.greenF() - under.greenF()) * strength,
                               under.blueF() + (rim.blueF() - under.blueF()) * strength));
    }
  }
}

void DrawKnight(QImage& image, const QImage& sheet, int pieceRow, QPoint topLeft, double scale) {
  if (pieceRow == kBlackRow) DrawHalo(image, sheet, kKnightColumn, pieceRow, topLeft, scale);
  DrawMaskedPiece(image, sheet, kKnightColumn, pieceRow, topLeft);
}

// The knights are copied from a piece set drawn at the device scale, pixel for pixel (its knights
// only: nothing else of it is shown).
void DrawModeRows(QImage& image, double scale) {
  const QImage sheet = RenderPieceSheetOf(PieceKind::Knight, ScaledLength(kCellSize, scale));
  const int cell = sheet.height() / 4;
  const auto at = [&](int left, const QRect& area) {
    return QPoint(ScaledLength(left, scale), int(Middle(area) * scale) - cell / 2);
  };
  DrawKnight(image, sheet, kWhiteRow, at(31, kPlayWhite.area), scale);
  DrawKnight(image, sheet, kBlackRow, at(31, kPlayBlack.area), scale);
  DrawKnight(image, sheet, kWhiteRow, at(18, kTwoPlayers.area), scale);
  DrawKnight(image, sheet, kBlackRow, at(44, kTwoPlayers.area), scale);
  QPainter painter(&image);
  if (scale != 1) painter.scale(scale, scale);
  for (const PanelEntry& entry : {kPlayWhite, kPlayBlack, kTwoPlayers}) {
    DrawInk(painter, entry.text, PanelFont(), kEntryText,
            QPointF(kModeTextLeft, Middle(entry.area)), Align::Left);
  }
}

}  // namespace

QImage RenderNewGamePanel(const ArtScale& scale) {
  const double device = scale.Device();
  QImage image(ScaledSize(kPanelPictureSize, device), QImage::Format_RGB32);
  image.fill(kPanelNavy);
  {
    QPainter painter(&image);
    // Square corners: the panel lies over the board, and its picture covers it edge to edge.
    const int line = LineWidth(device);
    painter.setBrush(kPanelNavy);
    painter.setPen(QPen(kHeadingGold, line));
    painter.drawRect(QRectF(line / 2.0, line / 2.0, image.width() - line, image.height() - line));
    if (device != 1) painter.scale(device, device);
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
  DrawModeRows(image, device);
  return WithPixelRatio(image, scale);
}

QImage RenderLevelTick(const ArtScale& scale) {
  const double device = scale.Device();
  QImage image(ScaledSize(kTickSize, device), QImage::Format_RGB32);
  image.fill(kPanelNavy);
  QPainter painter(&image);
  if (device != 1) painter.scale(device, device);
  DrawCheckBox(painter, QPoint(0, 0));
  DrawTick(painter, QRectF(4, 1, 15, 12), 2.6);
  painter.end();
  return WithPixelRatio(image, scale);
}
