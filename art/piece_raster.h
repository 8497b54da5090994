// Turns a piece drawing into the pixels of one 40 x 40 cell: which pixels are opaque, and the tone
// of each opaque pixel.
//
// Contract:
// - The drawing is painted kSupersample times larger without anti-aliasing. A pixel is opaque
//   when at least half of its samples lie inside the silhouette; its tone is the mean tone of
//   those samples only, so no background ever mixes into a piece.
// - Single pixels held by fewer than two side neighbours are cleared (they read as specks).
// - Every opaque pixel with a transparent 4-neighbour, or on the edge of the cell, takes the
//   outline tone: the outermost ring of a piece is pure outline on any square colour.
// - Tone of a transparent pixel is 0 and carries no meaning.
#pragma once

#include <array>
#include <cstdint>

#include "art/piece_palette.h"
#include "art/piece_shape.h"

inline constexpr int kCellSize = 40;
inline constexpr int kSupersample = 8;

struct PieceCell {
  std::array<bool, kCellSize * kCellSize> opaque{};
  std::array<std::uint8_t, kCellSize * kCellSize> tone{};

  // x and y must lie in 0..kCellSize-1.
  bool IsOpaque(int x, int y) const { return opaque[y * kCellSize + x]; }
  int Tone(int x, int y) const { return tone[y * kCellSize + x]; }
};

PieceCell RasterizePiece(const PieceShape& shape, const PieceStyle& style);
