// The built-in piece set as one indexed image, ready to be written as SETQUADEN40.bmp.
//
// Contract:
// - 240 x 160 pixels, QImage::Format_Indexed8 with the 256 colours of PiecePalette().
// - Six 40 x 40 columns in the order P N B R Q K by four rows: 0 the White pieces, 1 their masks,
//   2 the Black pieces, 3 their masks. A mask pixel is black (opaque) or pure white (clear);
//   piece pixels under a clear mask pixel carry the cell tint and are never shown.
// - The drawing is deterministic: the same program always yields the same pixels.
#pragma once

#include <QImage>

inline constexpr int kSheetColumns = 6;
inline constexpr int kSheetRows = 4;

QImage RenderPieceSheet();

// Copies one piece of the sheet onto target at topLeft, through its mask and unscaled, as the
// board control draws it. pieceRow is 0 for the White pieces and 2 for the Black ones.
void DrawMaskedPiece(QImage& target, const QImage& sheet, int column, int pieceRow, QPoint topLeft);
