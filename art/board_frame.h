// The board frame pictures: 512 x 512, the board's 432-pixel square inside them at (41, 39), and
// the coordinates on all four sides, centred on the files and ranks.
//
// Contract:
// - whiteAtBottom true gives the frame for White at the bottom: A..H from left to right along
//   the top and bottom edges, 8 at the top down to 1 at the bottom along both sides. false gives
//   the frame for Black at the bottom: H..A and 1 at the top down to 8.
// - The board's square is left in the dark board colour; the board control covers it.
#pragma once

#include <QImage>

QImage RenderBoardFrame(bool whiteAtBottom);
