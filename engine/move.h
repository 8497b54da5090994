// The engine's vocabulary: square indices, piece and colour codes, the move record.
//
// Contract:
// - A square index is 0..63: index = Square ordinal - 1, so A8 is 0, H8 is 7, A1 is 56, H1 is 63.
//   File = index % 8 (0 = file a), row = index / 8 (row 0 = rank 8). White pawns move towards
//   lower indices (-8 per step), Black pawns towards higher ones.
// - Piece codes Pawn 0 .. King 5 and colour codes White 0, Black 1; Empty (6) in both arrays marks
//   an empty square. The other colour of a side is 1 - side.
// - EngineMove is four bytes, From, To, Promote (piece code 1..4 or 0) and Flags (MoveFlag bits);
//   two moves are equal when all four bytes are.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum PieceCode : std::int32_t { Pawn, Knight, Bishop, Rook, Queen, King, Empty };
enum ColorCode : std::int32_t { White, Black };

enum MoveFlag : std::uint8_t {
  Capture = 1,
  Castling = 2,
  EnPassantCapture = 4,
  DoublePush = 8,
  PawnMove = 16,
  Promotion = 32,
};

struct EngineMove {
  std::uint8_t From = 0;
  std::uint8_t To = 0;
  std::uint8_t Promote = 0;
  std::uint8_t Flags = 0;

  constexpr bool operator==(const EngineMove&) const = default;
  constexpr bool Has(MoveFlag f) const { return (Flags & f) != 0; }
};
static_assert(sizeof(EngineMove) == 4);

// Long algebraic text of a move: "e2e4", "e1g1", "e7e8q" (the promotion piece in lower case).
std::string ToLongAlgebraic(EngineMove m);

}  // namespace engine
