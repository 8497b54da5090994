// The new-game panel's background picture (355 x 204) and its level tick (22 x 19).
//
// Contract:
// - RenderNewGamePanel: a box headed GAME MODE with the rows WHITE, BLACK and 2 PLAYERS, each
//   after its knights, copied from the piece set drawn at the picture's scale; a box
//   headed LEVEL with the five levels, each after an empty check box at the tick's place; CANCEL
//   centred below as a button. Every word lies inside its active area (window_layout.h).
// - RenderLevelTick is the check box of a level row with a gold tick in it, on the panel's face;
//   its top-left 20 x 18 pixels, the part the window shows, hold all of it.
// - Both are drawn at the scale given (art_scale.h); the default draws the committed pictures.
#pragma once

#include <QImage>

#include "art/art_scale.h"

QImage RenderNewGamePanel(const ArtScale& scale = {});
QImage RenderLevelTick(const ArtScale& scale = {});
