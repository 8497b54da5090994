// Reading and writing positions in Forsyth-Edwards Notation (FEN).
//
// Contract:
// - ParseFen accepts the four standard fields (placement, side to move, castling rights, en passant
//   square) and optionally the two clocks, separated by blanks. The clocks must be non-negative
//   integers when present; they are otherwise ignored, since the engine keeps no clock.
// - Validation is of form, not of chess legality: a position without a king, with several, or with
//   a pawn on its last rank is read as written, because the engine searches such positions too.
// - Castling rights the board cannot support (king or rook off its home square) are dropped. So is
//   an en passant square that no double step can have produced (the passed square or the pawn's
//   start square occupied, or no enemy pawn just beyond it); its rank, though, must fit the side to
//   move, else the FEN is refused.
// - On success `out` holds the position and `error` is untouched. On failure ParseFen returns
//   false, leaves `out` unchanged and puts a one-line explanation in `error`.
// - ToFen writes all six fields; the clocks are always "0 1".
#pragma once

#include <string>
#include <string_view>

#include "game/square.h"

bool ParseFen(std::string_view fen, PositionSnapshot& out, std::string& error);
std::string ToFen(const PositionSnapshot& position);

// The FEN of the standard starting position.
inline constexpr std::string_view kStartFen =
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
