// PlayedMove: what a move did to the game, as ChessGame::MakeMove returns it. A view redraws the
// move from it (the squares that changed) and a host reads what happened (capture, castling,
// promotion, check, outcome) without judging the rules again.
//
// Contract:
// - From and To are the squares of the move as it was asked for; Piece is the letter that left
//   From (a pawn for a promotion).
// - Captured is ' ' when nothing was taken; otherwise the taken piece, which stood on
//   CaptureSquare: To, or the passed pawn's square for an en passant capture.
// - RookFrom and RookTo are None unless the move castled; then the rook went from one to the
//   other.
// - Promotion is '\0' unless a pawn reached its last rank; then it is the piece letter it became
//   on To (in the pawn's colour), after OnPromotion had its say.
// - Check and Outcome describe the position the move produced, judged once when it was made
//   (before the end-of-game events ran).
// - Changed lists every square whose content the move changed, each once, in the order the move
//   changed them: From and To first, then the en passant victim's square, then the rook's two.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "game/outcome.h"
#include "game/square.h"

struct PlayedMove {
  Square From = None;
  Square To = None;
  char Piece = ' ';
  char Captured = ' ';
  Square CaptureSquare = None;
  Square RookFrom = None;
  Square RookTo = None;
  char Promotion = '\0';
  bool Check = false;
  GameOutcome Outcome = GameOutcome::Ongoing;

  std::span<const Square> Changed() const { return {changed_.data(), changedCount_}; }
  void AddChanged(Square s) { changed_[changedCount_++] = s; }

 private:
  // At most From, To and an en passant victim's square, or From, To and a rook's two squares.
  std::array<Square, 4> changed_{};
  std::size_t changedCount_ = 0;
};
