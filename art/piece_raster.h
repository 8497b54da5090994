// Turns a piece drawing into the pixels of one square cell, 40 x 40 for the built-in set or any
// other size: which pixels are opaque, and the tone of each opaque pixel.
//
// Contract:
// - The drawing (in 40-unit cell coordinates) is scaled to the cell's size and painted
//   kSupersample times larger still, without anti-aliasing. A pixel is opaque
//   when at least half of its samples lie inside the silhouette; its tone is the mean tone of
//   those samples only, so no background ever mixes into a piece.
// - Single pixels held by fewer than two side neighbours are cleared (they read as specks).
// - Every opaque pixel with a transparent 4-neighbour, or on the edge of the cell, takes the
//   outline tone: the outermost ring of a piece is pure outline on any square colour.
// - Tone of a transparent pixel is 0 and carries no meaning.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "art/piece_palette.h"
#include "art/piece_shape.h"

inline constexpr int kCellSize = 40;
inline constexpr int kSupersample = 8;

struct PieceCell {
  explicit PieceCell(int size)
      : size(size), opaque(std::size_t(size) * size), tone(std::size_t(size) * size) {}

  int size;
  std::vector<bool> opaque;
  std::vector<std::uint8_t> tone;

  // x and y must lie in 0..size-1.
  bool IsOpaque(int x, int y) const { return opaque[y * size + x]; }
  int Tone(int x, int y) const { return tone[y * size + x]; }
};

// The two sample images a piece is painted into, kept between pieces of one size: a set's twelve
// pieces then share them instead of each taking (and the system clearing) fresh memory, which at
// a large cell costs about as much as the painting.
struct PieceSamples {
  QImage tones;
  QImage coverage;
};

// cellSize must be at least 1. samples, when given, are used and kept for the next piece.
PieceCell RasterizePiece(const PieceShape& shape, const PieceStyle& style, int cellSize = kCellSize,
                         PieceSamples* samples = nullptr);
