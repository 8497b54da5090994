/*
 * Draws each piece at the requested size, turns its tones into palette indices and writes it with
 * its mask into one indexed sheet. Whole and single-kind sheets share one routine and differ only
 * in the range of columns drawn. The copying function reads a finished sheet and takes the cell
 * size from the image itself.
 */
#include "art/piece_sheet.h"

#include <algorithm>

#include "art/art_scale.h"
#include "art/piece_palette.h"
#include "art/piece_raster.h"

namespace {

// row is the piece row; the mask goes one cell row below. Offsets come from the cell's own size,
// so it must equal the sheet's.
void PutCell(QImage& sheet, int column, int row, const PieceCell& cell, PieceColour colour) {
  const int size = cell.size;
  for (int y = 0; y < size; ++y) {
    uchar* pieceRow = sheet.scanLine(row * size + y) + column * size;
    uchar* maskRow = sheet.scanLine((row + 1) * size + y) + column * size;
    for (int x = 0; x < size; ++x) {
      const bool opaque = cell.IsOpaque(x, y);
      pieceRow[x] = uchar(opaque ? ToneIndex(colour, cell.Tone(x, y)) : kCellTintIndex);
      maskRow[x] = uchar(opaque ? kMaskOpaqueIndex : kMaskClearIndex);
    }
  }
}

// The sheet with the pieces of the kinds from first to last (columns) drawn; the other cells are
// clear.
QImage RenderSheetColumns(int cellSize, int first, int last) {
  QImage sheet(kSheetColumns * cellSize, kSheetRows * cellSize, QImage::Format_Indexed8);
  sheet.setColorTable(PiecePalette());
  // A new QImage holds uninitialised pixels. PutCell writes every pixel of its cells, so a full
  // range needs no fill, but skipped columns do.
  if (first > 0 || last < kPieceKinds - 1) {
    for (int y = 0; y < sheet.height(); ++y) {
      const bool mask = (y / cellSize) % 2 == 1;
      std::fill_n(sheet.scanLine(y), sheet.width(), uchar(mask ? kMaskClearIndex : kCellTintIndex));
    }
  }
  PieceSamples samples;
  for (const PieceColour colour : {PieceColour::White, PieceColour::Black}) {
    const int row = colour == PieceColour::White ? 0 : 2;
    for (int column = first; column <= last; ++column) {
      const PieceCell cell =
          RasterizePiece(ShapeOf(PieceKind(column)), StyleOf(colour), cellSize, &samples);
      PutCell(sheet, column, row, cell, colour);
    }
  }
  return sheet;
}

}  // namespace

QImage RenderPieceSheet(int cellSize) {
  return RenderSheetColumns(cellSize, 0, kPieceKinds - 1);
}

QImage RenderPieceSheetOf(PieceKind kind, int cellSize) {
  return RenderSheetColumns(cellSize, int(kind), int(kind));
}

int PieceCellForSquare(int squareSize) {
  return std::max(1, ScaledLength(squareSize, double(kCellSize) / kBuiltInSquare));
}

QImage RenderPieceSetForSquare(int squareSize, double pixelRatio) {
  // The square goes to device pixels first: 54 at ratio 1.5 becomes 81, and the cell 81 x 40 / 54
  // = 60.
  const int cell = PieceCellForSquare(ScaledLength(squareSize, pixelRatio));
  return WithPixelRatio(RenderPieceSheet(cell), {1, pixelRatio});
}

// Copies the piece pixels of one cell whose mask pixel is not pure white.
void DrawMaskedPiece(QImage& target, const QImage& sheet, int column, int pieceRow,
                     QPoint topLeft) {
  const int cell = sheet.height() / 4;
  for (int y = 0; y < cell; ++y) {
    for (int x = 0; x < cell; ++x) {
      const QRgb mask = sheet.pixel(column * cell + x, (pieceRow + 1) * cell + y);
      if ((mask & 0xffffff) == 0xffffff) continue;
      // The value is an RGB colour, which setPixel would take as a palette index on an indexed
      // target, so target needs a direct-colour format.
      target.setPixel(topLeft + QPoint(x, y), sheet.pixel(column * cell + x, pieceRow * cell + y));
    }
  }
}
