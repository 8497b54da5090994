// A picture of a piece set drawn on boards in the window's colours, to judge it by eye.
//
// Contract:
// - The sheet must have the piece-set layout (six columns by four rows of square cells).
// - Pieces are drawn as the board control draws them: through their masks, unscaled, centred on
//   their squares (inset (square - cell) / 2, truncated).
// - The picture shows, at 54-pixel squares and again at 40-pixel squares, four ranks of six
//   squares: the White pieces starting on a light square, then on a dark one, and the same for
//   the Black pieces, so every piece appears on both square colours.
#pragma once

#include <QImage>

QImage RenderPiecePreview(const QImage& sheet);
