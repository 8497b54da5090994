// The board frame pictures: at factor 1, 512 x 512 with the board's 432-pixel square inside them at
// (41, 39), and the coordinates on all four sides, centred on the files and ranks.
//
// Contract:
// - whiteAtBottom true gives the frame for White at the bottom: A..H from left to right along
//   the top and bottom edges, 8 at the top down to 1 at the bottom along both sides. false gives
//   the frame for Black at the bottom: H..A and 1 at the top down to 8.
// - The board's square is left in the dark board colour; the board control covers it.
// - At a scale (art_scale.h) the frame is drawn for eight of the board's squares,
//   SquareSize(factor) logical pixels each, which need not be 54 x factor: the board lies at
//   (round(41 s), round(39 s)) and the margins right of and below it are the design's scaled, so
//   the picture is BoardFrameSize, within a pixel or so of 512 x factor. Lines are LineWidth wide.
#pragma once

#include <QImage>

#include "art/art_scale.h"

QImage RenderBoardFrame(bool whiteAtBottom, const ArtScale& scale = {});

// The size in pixels of RenderBoardFrame's picture at a scale.
QSize BoardFrameSize(const ArtScale& scale = {});

// Where the board's eight squares lie in that picture, in its pixels: the window puts the board
// there, relative to the frame (at factor 1, 41, 39, 432, 432).
QRect BoardInFrame(const ArtScale& scale = {});
