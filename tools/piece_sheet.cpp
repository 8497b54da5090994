/*
 * Rasterises each piece kind in both colours and writes palette indices straight into the scan
 * lines of an 8-bit indexed image. Each cell is written twice in one pass, as a picture and as its
 * mask.
 */
#include "tools/piece_sheet.h"

#include "tools/piece_palette.h"
#include "tools/piece_raster.h"

namespace {

void PutCell(QImage& sheet, int column, int row, const PieceCell& cell, PieceColour colour) {
  for (int y = 0; y < kCellSize; ++y) {
    uchar* pieceRow = sheet.scanLine(row * kCellSize + y) + column * kCellSize;
    // The mask lies one cell below its picture, so White takes rows 0 and 1 and Black rows 2 and
    // 3.
    uchar* maskRow = sheet.scanLine((row + 1) * kCellSize + y) + column * kCellSize;
    for (int x = 0; x < kCellSize; ++x) {
      const bool opaque = cell.IsOpaque(x, y);
      pieceRow[x] = uchar(opaque ? ToneIndex(colour, cell.Tone(x, y)) : kCellTintIndex);
      maskRow[x] = uchar(opaque ? kMaskOpaqueIndex : kMaskClearIndex);
    }
  }
}

}  // namespace

QImage RenderPieceSheet() {
  QImage sheet(kSheetColumns * kCellSize, kSheetRows * kCellSize, QImage::Format_Indexed8);
  sheet.setColorTable(PiecePalette());
  for (const PieceColour colour : {PieceColour::White, PieceColour::Black}) {
    const int row = colour == PieceColour::White ? 0 : 2;
    for (int column = 0; column < kPieceKinds; ++column) {
      // The column number is cast to the kind, so the enumeration's order fixes the sheet's
      // columns.
      const PieceCell cell = RasterizePiece(ShapeOf(PieceKind(column)), StyleOf(colour));
      PutCell(sheet, column, row, cell, colour);
    }
  }
  return sheet;
}
