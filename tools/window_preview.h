// The whole central panel as the window shows it at start, put together from the pictures, to
// judge the artwork and its alignment by eye.
//
// Contract:
// - 800 x 600: the background, the frame for White at the bottom, the board in the window's
//   colours with the pieces of the initial position, the level marker at NORMAL, and the
//   new-game panel with its tick at NORMAL.
// - With outlineAreas, every active area and small picture's place is outlined in red, so that
//   a word that strays from its area shows (a debugging aid, not for committing).
// - pictures must hold every picture of RenderWindowPictures.
#pragma once

#include <QImage>
#include <vector>

#include "art/window_art.h"

QImage RenderWindowPreview(const std::vector<WindowPicture>& pictures, const QImage& pieceSheet,
                           bool outlineAreas);
