// The central panel's background picture and the two small pictures that cover its switch
// entries with their other wording.
//
// Contract:
// - RenderWindowBackground is 800 x 600: the left column of groups (GAME MODE with its picture,
//   GAME, LEVEL, OPTION, HELP, FILE), the right column (logo, HISTORY over the move list's box,
//   BACK - PLAY - NEXT), the name and version at the bottom, and plain navy where the board
//   frame and the level marker are placed (window_layout.h).
// - RenderShowBoardlines (109 x 13) and RenderSoundOff (64 x 14) are the background at their
//   places with the other wording drawn in the entries' lettering: shown over the background
//   they change the words and nothing else. At a scale each is cut from the scaled background at
//   ScaledRect of its place, so it still covers its words exactly.
// - Every picture is drawn at the scale given (art_scale.h); the default draws the committed one.
#pragma once

#include <QImage>

#include "art/art_scale.h"

QImage RenderWindowBackground(const ArtScale& scale = {});
QImage RenderShowBoardlines(const ArtScale& scale = {});
QImage RenderSoundOff(const ArtScale& scale = {});
