// The engine's fixed board geometry: the 10 x 12 mailbox, the directions of each piece and the
// castling masks. Constants, shared by every engine object.
//
// Contract:
// - Mailbox[21 + 10 * row + file] is the square index row * 8 + file; every border entry is -1, so
// a
//   step off the board lands on -1 whatever the direction.
// - MailboxIndex[sq] is the mailbox entry of square sq (0..63).
// - RayOffsets[piece] lists RayCount[piece] mailbox steps in generation order; pawns have none.
// - CastleMask[sq] is ANDed into the castling rights for both squares of every move.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

inline constexpr std::array<std::int32_t, 120> Mailbox = [] {
  std::array<std::int32_t, 120> box{};
  box.fill(-1);
  for (int sq = 0; sq < 64; ++sq) box[21 + 10 * (sq / 8) + sq % 8] = sq;
  return box;
}();

inline constexpr std::array<std::int32_t, 64> MailboxIndex = [] {
  std::array<std::int32_t, 64> index{};
  for (int sq = 0; sq < 64; ++sq) index[sq] = 21 + 10 * (sq / 8) + sq % 8;
  return index;
}();

inline constexpr bool Slides[6] = {false, false, true, true, true, false};

inline constexpr std::int32_t RayCount[6] = {0, 8, 4, 4, 8, 8};

inline constexpr std::int32_t RayOffsets[6][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},         {-21, -19, -12, -8, 8, 12, 19, 21},
    {-11, -9, 9, 11, 0, 0, 0, 0},     {-10, -1, 1, 10, 0, 0, 0, 0},
    {-11, -10, -9, -1, 1, 9, 10, 11}, {-11, -10, -9, -1, 1, 9, 10, 11},
};

// clang-format off
inline constexpr std::int32_t CastleMask[64] = {
     7, 15, 15, 15,  3, 15, 15, 11,
    15, 15, 15, 15, 15, 15, 15, 15,
    15, 15, 15, 15, 15, 15, 15, 15,
    15, 15, 15, 15, 15, 15, 15, 15,
    15, 15, 15, 15, 15, 15, 15, 15,
    15, 15, 15, 15, 15, 15, 15, 15,
    15, 15, 15, 15, 15, 15, 15, 15,
    13, 15, 15, 15, 12, 15, 15, 14,
};
// clang-format on

// Square indices the castling code names.
enum CastlingSquare : int {
  kA8 = 0,
  kB8 = 1,
  kC8 = 2,
  kD8 = 3,
  kE8 = 4,
  kF8 = 5,
  kG8 = 6,
  kH8 = 7,
  kA1 = 56,
  kB1 = 57,
  kC1 = 58,
  kD1 = 59,
  kE1 = 60,
  kF1 = 61,
  kG1 = 62,
  kH1 = 63,
};

constexpr int FileOf(int sq) {
  return sq % 8;
}

}  // namespace engine
