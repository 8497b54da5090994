// Precomputed attack sets, bit i = square i: which squares a knight, a king or a pawn on a square
// attacks, and which squares share a rank, file or diagonal with it. They let the attack test skip
// every kind of attacker that cannot reach the square before it walks any ray.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/geometry.h"
#include "engine/move.h"

namespace engine {

using SquareSets = std::array<std::uint64_t, 64>;

// The squares reached from each square by the given mailbox steps; sliding repeats each step
// until the edge.
constexpr SquareSets StepTargets(const std::int32_t (&offsets)[8], int count, bool sliding) {
  SquareSets sets{};
  for (int sq = 0; sq < 64; ++sq) {
    for (int d = 0; d < count; ++d) {
      for (int n = Mailbox[MailboxIndex[sq] + offsets[d]]; n >= 0;
           n = Mailbox[MailboxIndex[n] + offsets[d]]) {
        sets[sq] |= std::uint64_t{1} << n;
        if (!sliding) break;
      }
    }
  }
  return sets;
}

inline constexpr SquareSets KnightTargets = StepTargets(RayOffsets[Knight], 8, false);
inline constexpr SquareSets KingTargets = StepTargets(RayOffsets[King], 8, false);
inline constexpr SquareSets RookLines = StepTargets(RayOffsets[Rook], 4, true);
inline constexpr SquareSets BishopLines = StepTargets(RayOffsets[Bishop], 4, true);

// RaySquares[piece][d][sq]: the squares along direction d of that piece from sq, to the edge for
// sliders, one step for the others. Capture generation skips the rays with no enemy on them.
inline constexpr std::array<std::array<SquareSets, 8>, 6> RaySquares = [] {
  std::array<std::array<SquareSets, 8>, 6> rays{};
  for (int piece = Knight; piece <= King; ++piece)
    for (int d = 0; d < RayCount[piece]; ++d)
      for (int sq = 0; sq < 64; ++sq)
        for (int n = Mailbox[MailboxIndex[sq] + RayOffsets[piece][d]]; n >= 0;
             n = Slides[piece] ? Mailbox[MailboxIndex[n] + RayOffsets[piece][d]] : -1)
          rays[piece][d][sq] |= std::uint64_t{1} << n;
  return rays;
}();

// The square of `squares` (a non-empty subset of one ray) nearest to the ray's origin: the ray runs
// towards higher square indices exactly when its mailbox step is positive.
constexpr int NearestOnRay(std::uint64_t squares, int offset) {
  return offset > 0 ? std::countr_zero(squares) : 63 - std::countl_zero(squares);
}

// PawnAttackers[side][sq]: the squares from which a pawn of that side attacks sq. A White pawn
// attacks up the board (mailbox steps -11 and -9), so its attackers stand at +11 and +9.
inline constexpr std::array<SquareSets, 2> PawnAttackers = [] {
  std::array<SquareSets, 2> sets{};
  for (int sq = 0; sq < 64; ++sq) {
    for (int step : {9, 11}) {
      const int white = Mailbox[MailboxIndex[sq] + step];
      const int black = Mailbox[MailboxIndex[sq] - step];
      if (white >= 0) sets[White][sq] |= std::uint64_t{1} << white;
      if (black >= 0) sets[Black][sq] |= std::uint64_t{1} << black;
    }
  }
  return sets;
}();

}  // namespace engine
