// The evaluation's constant tables, written from White's point of view: index 0 is a8, 63 is h1.
// A Black piece on square sq reads its value at Mirror[sq].
#pragma once

#include <array>
#include <cstdint>

#include "game/pieces.h"

namespace engine {

using SquareTable = std::array<std::int32_t, 64>;

inline constexpr SquareTable Mirror = [] {
  SquareTable m{};
  for (int sq = 0; sq < 64; ++sq) m[sq] = (7 - sq / 8) * 8 + sq % 8;
  return m;
}();

// In centipawns, by piece code: the game's values in pawns, times 100.
inline constexpr std::array<std::int32_t, 6> PieceValue = [] {
  std::array<std::int32_t, 6> value{};
  for (int kind = 0; kind < 6; ++kind) value[kind] = 100 * PieceValueInPawns(PieceLetters[kind]);
  return value;
}();
static_assert(PieceValue[1] == 300 && PieceValue[4] == 900 && PieceValue[5] == 0);

// Pieces of one side above this total keep the other side's king in its middlegame table.
inline constexpr std::int32_t kEndgamePieceTotal = 1400;

// clang-format off
inline constexpr SquareTable PawnAdvanceTable = {
    0,  0,  0,   0,   0,  0,  0, 0,
    5, 10, 15,  20,  20, 15, 10, 5,
    4,  8, 12,  16,  16, 12,  8, 4,
    3,  6,  9,  12,  12,  9,  6, 3,
    2,  4,  6,   8,   8,  6,  4, 2,
    1,  2,  3,   4,   4,  3,  2, 1,
    0,  0,  0, -20, -20,  0,  0, 0,
    0,  0,  0,   0,   0,  0,  0, 0,
};

inline constexpr SquareTable KingsideShieldTable = {
    0, 0, 0, 0, 0,  0,  0,  0,
    0, 0, 0, 0, 0,  0,  0,  0,
    0, 0, 0, 0, 0,  0,  0,  0,
    0, 0, 0, 0, 0,  0,  0,  0,
    0, 0, 0, 0, 0,  5,  5,  5,
    0, 0, 0, 0, 0, 10, 10, 10,
    0, 0, 0, 0, 0, 20, 20, 20,
    0, 0, 0, 0, 0,  0,  0,  0,
};

inline constexpr SquareTable QueensideShieldTable = {
     0,  0,  0, 0, 0, 0, 0, 0,
     0,  0,  0, 0, 0, 0, 0, 0,
     0,  0,  0, 0, 0, 0, 0, 0,
     0,  0,  0, 0, 0, 0, 0, 0,
     5,  5,  5, 0, 0, 0, 0, 0,
    10, 10, 10, 0, 0, 0, 0, 0,
    20, 20, 20, 0, 0, 0, 0, 0,
     0,  0,  0, 0, 0, 0, 0, 0,
};

inline constexpr SquareTable MinorPieceTable = {
    -10, -10, -10, -10, -10, -10, -10, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -20, -20, -20, -20, -20, -20, -20, -20,
};

inline constexpr SquareTable KingMiddlegameTable = {
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -20, -20, -20, -20, -20, -20, -20, -20,
    -10,   0,  10, -20,   0, -20,  10,   0,
};

inline constexpr SquareTable KingEndgameTable = {
    -5, -5, -5, -5, -5, -5, -5, -5,
    -5,  0,  0,  0,  0,  0,  0, -5,
    -5,  0,  5,  5,  5,  5,  0, -5,
    -5,  0,  5, 10, 10,  5,  0, -5,
    -5,  0,  5, 10, 10,  5,  0, -5,
    -5,  0,  5,  5,  5,  5,  0, -5,
    -5,  0,  0,  0,  0,  0,  0, -5,
    -5, -5, -5, -5, -5, -5, -5, -5,
};
// clang-format on

}  // namespace engine
