/*
 * Paints two boards side by side, one with 54-pixel squares and one with 40, and lays the sheet's
 * pieces over them. Each board fills its squares first and ends that painter before
 * DrawMaskedPiece gets the image, because Qt allows one active painter per image at a time.
 */
#include "tools/piece_preview.h"

#include <QPainter>

#include "art/piece_sheet.h"

namespace {

const QColor kLightSquare(230, 230, 236);
const QColor kDarkSquare(0, 21, 121);
const QColor kSurround(96, 96, 104);
constexpr int kMargin = 16;
constexpr int kColumns = 6;
constexpr int kRanks = 4;

void DrawBoard(QImage& target, const QImage& sheet, QPoint origin, int square) {
  const int cell = sheet.height() / 4;
  const int inset = (square - cell) / 2;
  {
    QPainter painter(&target);
    for (int rank = 0; rank < kRanks; ++rank) {
      for (int file = 0; file < kColumns; ++file) {
        const bool light = (file + rank) % 2 == 0;
        painter.fillRect(origin.x() + file * square, origin.y() + rank * square, square, square,
                         light ? kLightSquare : kDarkSquare);
      }
    }
  }
  for (int rank = 0; rank < kRanks; ++rank) {
    // Ranks 0 and 1 repeat one row of pieces; moving down a rank flips the square colour under
    // each column.
    const int pieceRow = rank < 2 ? 0 : 2;
    for (int file = 0; file < kColumns; ++file) {
      DrawMaskedPiece(target, sheet, file, pieceRow,
                      origin + QPoint(file * square + inset, rank * square + inset));
    }
  }
}

}  // namespace

QImage RenderPiecePreview(const QImage& sheet) {
  constexpr int kLarge = 54;
  constexpr int kSmall = 40;
  // Width 3 * 16 + 6 * 94 = 612, height 2 * 16 + 4 * 54 = 248.
  QImage preview(3 * kMargin + kColumns * (kLarge + kSmall), 2 * kMargin + kRanks * kLarge,
                 QImage::Format_RGB32);
  preview.fill(kSurround);
  DrawBoard(preview, sheet, QPoint(kMargin, kMargin), kLarge);
  DrawBoard(preview, sheet, QPoint(2 * kMargin + kColumns * kLarge, kMargin), kSmall);
  return preview;
}
