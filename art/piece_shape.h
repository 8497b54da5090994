// Vector drawings of the six chess pieces in the coordinates of one 40 x 40 cell.
//
// Contract:
// - One unit is one pixel of a 40-pixel cell: x runs 0..40 left to right, y 0..40 top to
//   bottom. Every piece stands on y = 37 and is centred on x = 20; the knight faces left.
//   Nothing, outline included, reaches the outermost pixel ring of the cell.
// - parts are closed paths, painted in order: each is filled with the body and outlined, so a
//   later part covers an earlier one and the outline marks the joint between them. The union of
//   the parts, widened by half the outline, is the piece's silhouette.
// - marks are open lines and spots small filled shapes, both drawn in the detail tone inside the
//   silhouette (eyes, slits, bands); they never change the silhouette.
#pragma once

#include <QPainterPath>
#include <vector>

// In the column order of the piece-set bitmap, the order of the letters "PNBRQK".
enum class PieceKind { Pawn, Knight, Bishop, Rook, Queen, King };

inline constexpr int kPieceKinds = 6;

struct PieceShape {
  std::vector<QPainterPath> parts;
  QPainterPath marks;
  QPainterPath spots;
};

PieceShape ShapeOf(PieceKind kind);
