// Small drawings that several pictures share: a person's head in profile, the tick that marks a
// level, and the knight that stands for the product.
//
// Contract:
// - Each function paints into the box it is given, scaling its drawing to fit, and leaves the
//   painter's state as it found it. Drawings are anti-aliased.
// - RenderGameModeArt is the game-mode picture on the navy background, 144 x 65: a head facing
//   right, a letter x, and a box reading AI (one player) or a head facing left (two players).
//   Everything lies in the top 49 rows, the part the window shows.
// - Rendering is deterministic: the same program always yields the same pixels.
// - The Render functions draw at the scale given (art_scale.h); the default draws the committed
//   pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include "art/art_scale.h"

// A head and shoulders in profile, filled in the ice blue, facing right or left.
void DrawHead(QPainter& painter, const QRectF& box, bool facingRight);

// A check mark in gold whose strokes touch the box's edges.
void DrawTick(QPainter& painter, const QRectF& box, double strokeWidth);

// The set's knight, filled with a gold gradient and outlined in a dark tone.
void DrawKnightEmblem(QPainter& painter, const QRectF& box, const QColor& outline);

QImage RenderGameModeArt(bool twoPlayers, const ArtScale& scale = {});

// The level marker of the central panel: a gold tick on navy, 14 x 9.
QImage RenderLevelMarker(const ArtScale& scale = {});

// The application's icon, 256 x 256 with a transparent surround: the knight on a navy tile
// with a corner of the board behind it.
QImage RenderAppIcon(const ArtScale& scale = {});
