// Standard algebraic notation (SAN) of moves, written and read over a position of the game core,
// with the game's own legality test (IsLegalByRules) deciding which moves exist.
//
// Contract:
// - A BoardMove is a move of the game core: from and to squares (A8..H1) and, for a pawn reaching
//   its last rank, the promotion piece as an upper-case letter N, B, R or Q (0 otherwise).
// - LegalMoves lists every legal move of the side to move, promotions once per piece.
// - MoveToSan needs a legal move of `pos`; it writes "e4", "Nbd7", "R1e2", "exd6", "e8=Q",
//   "O-O", naming the file, else the rank, else both when another piece of the same kind could
//   reach the same square. It adds no check mark: CheckSuffix gives "+", "#" or "" for the
//   position after the move.
// - SanToMove reads such a text back (trailing "+", "#", "!" and "?" ignored) and returns the one
//   legal move it names, or nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/square.h"

struct BoardMove {
  Square From = None;
  Square To = None;
  char Promotion = 0;
  bool operator==(const BoardMove&) const = default;
};

std::vector<BoardMove> LegalMoves(const PositionSnapshot& pos);
std::string MoveToSan(const PositionSnapshot& pos, const BoardMove& move);
std::string CheckSuffix(const PositionSnapshot& after);
std::optional<BoardMove> SanToMove(const PositionSnapshot& pos, std::string_view san);

// "e2e4", "e7e8q": the long algebraic text of the UCI protocol, and back (nothing when the text
// is not of that form; legality is not checked).
std::string MoveToUci(const BoardMove& move);
std::optional<BoardMove> UciToMove(std::string_view text);
