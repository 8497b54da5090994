// Navigation in the game record: jumps, steps and the move list of ChessGame. A jump changes
// only the current position; the record and its bounds stay as they are.
#include "game/chess_game.h"

#include <algorithm>

bool ChessGame::GotoMove(int m, bool white) {
  StopThinking();
  if (!record_.Contains(m, white)) return false;
  const MoveInfo& e = record_.At(m, white);
  {
    std::lock_guard lock(positionLock_);
    currentMove_ = m;
    pos_.WhiteToMove = white;
    // An entry is 64 characters once written; pad in case a position was never stored.
    const std::size_t n = std::min<std::size_t>(e.PositionText.size(), kSquareCount);
    std::fill(pos_.Board.begin() + 1, pos_.Board.begin() + 1 + kSquareCount, ' ');
    std::copy_n(e.PositionText.begin(), n, pos_.Board.begin() + 1);
    pos_.EnPassant = e.EnPassantSq;
    pos_.CastlingAllowed = e.AllowedCastling;
  }
  halfMoveClock_ = e.HalfMoveClock;
  PositionChanged();
  return true;
}

bool ChessGame::StepBack() {
  return WhiteToMove() ? GotoMove(CurrentMove() - 1, false) : GotoMove(CurrentMove(), true);
}

bool ChessGame::StepForward() {
  return WhiteToMove() ? GotoMove(CurrentMove(), false) : GotoMove(CurrentMove() + 1, true);
}

void ChessGame::GetMoveList(std::vector<std::string>& list) const {
  record_.AppendMoveList(list);
}
