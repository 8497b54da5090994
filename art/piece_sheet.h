// The piece set as one indexed image: the built-in set, ready to be written as SETQUADEN40.bmp,
// or the same drawings at any cell size, for the board's square at any scale.
//
// Contract:
// - 6 P x 4 P pixels for cells of P pixels (P = 40 for the built-in set: 240 x 160),
//   QImage::Format_Indexed8 with the 256 colours of PiecePalette().
// - Six P x P columns in the order P N B R Q K by four rows: 0 the White pieces, 1 their masks,
//   2 the Black pieces, 3 their masks. A mask pixel is black (opaque) or pure white (clear);
//   piece pixels under a clear mask pixel carry the cell tint and are never shown. So every
//   sheet is a valid piece set for the board control, whatever P.
// - Each size is drawn from the vector drawings at that size, never scaled from another.
// - The drawing is deterministic: the same program always yields the same pixels.
#pragma once

#include <QImage>

#include "art/piece_raster.h"
#include "art/piece_shape.h"

inline constexpr int kSheetColumns = 6;
inline constexpr int kSheetRows = 4;
// The square the built-in set's 40-pixel cells are made for (the board's square at factor 1).
inline constexpr int kBuiltInSquare = 54;

// cellSize must be at least 1.
QImage RenderPieceSheet(int cellSize = kCellSize);

// The same sheet with only the pieces of one kind drawn (both colours and their masks), in their
// column; every other cell is clear (the cell tint, under a clear mask). For a picture that shows
// only that kind, at a sixth of the cost of the whole sheet.
QImage RenderPieceSheetOf(PieceKind kind, int cellSize = kCellSize);

// The cell size for squares of squareSize pixels: the built-in set's proportion of cell to square,
// round(squareSize x 40 / 54), at least 1; so 54 gives 40.
int PieceCellForSquare(int squareSize);

// The piece set for the board's square of squareSize logical pixels on a screen of pixelRatio:
// cells of PieceCellForSquare(squareSize x pixelRatio) pixels, devicePixelRatio pixelRatio. For the
// square floor(54 x f) at factor f, SquareSize(f) in art_scale.h. At 54 and 1 it is the built-in
// set, pixel for pixel.
QImage RenderPieceSetForSquare(int squareSize, double pixelRatio = 1);

// Copies one piece of the sheet onto target at topLeft, through its mask and unscaled, as the
// board control draws it. pieceRow is 0 for the White pieces and 2 for the Black ones.
void DrawMaskedPiece(QImage& target, const QImage& sheet, int column, int pieceRow, QPoint topLeft);
