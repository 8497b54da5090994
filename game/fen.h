// Positions in Forsyth-Edwards Notation (FEN): the one reader and writer of the game, the UCI front
// end and the tools, and the check that a position may be played from.
//
// Contract:
// - ParseFen accepts the four standard fields (placement, side to move, castling rights, en passant
//   square) and optionally the two clocks, separated by blanks or tabs. Missing clocks read as
//   "0 1". A clock must be a non-negative decimal integer of at most 64 bits; values beyond an int
//   are read as INT_MAX, and a move number 0, which some programs write, as 1.
// - It checks form, not chess: a position without a king, with several, or with a pawn on its last
//   rank is read as written, because the engine searches such positions too. CheckPlayable is the
//   test for play.
// - Castling rights the board cannot support (king or rook off its home square) are dropped. So is
//   an en passant square that no double step can have produced (the passed square or the pawn's
//   start square occupied, or no enemy pawn just beyond it); its rank, though, must fit the side to
//   move, else the FEN is refused.
// - On success `out` holds the position and `error` is untouched. On failure ParseFen returns
// false,
//   leaves `out` unchanged and puts a one-line explanation in `error`.
// - ToFen writes all six fields; for a bare PositionSnapshot the clocks are "0 1".
#pragma once

#include <string>
#include <string_view>

#include "game/square.h"

struct FenPosition {
  PositionSnapshot Position;
  int HalfMoveClock = 0;  // half-moves since the last pawn move or capture
  int MoveNumber = 1;     // of the move to be played, 1 and up
  bool operator==(const FenPosition&) const = default;
};

// Move numbers and clocks beyond this are refused for play: no game of chess lasts 6 000 moves.
inline constexpr int kMaxFenMoveNumber = 10000;

bool ParseFen(std::string_view fen, FenPosition& out, std::string& error);
bool ParseFen(std::string_view fen, PositionSnapshot& out, std::string& error);
std::string ToFen(const FenPosition& fen);
std::string ToFen(const PositionSnapshot& position);

// Whether the game can be played from the position: one king of each side, no pawn on rank 1 or 8,
// the side not to move not in check, and move number and half-move clock within
// kMaxFenMoveNumber. False with a one-line reason in `error` otherwise.
bool CheckPlayable(const FenPosition& fen, std::string& error);

// The standard starting position (kStartFen, game/square.h) read.
FenPosition InitialFenPosition();
