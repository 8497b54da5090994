// Navigation in the game record: jumps, steps and the move list of ChessGame, and what the
// record says led to the shown position. A jump changes only the current position; the record
// and its bounds stay as they are.
#include "game/chess_game.h"

#include <algorithm>

#include "game/rules.h"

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

std::optional<BoardMove> ChessGame::LastMove() const {
  const int move = currentMove_;
  const bool white = pos_.WhiteToMove;
  if (!record_.Contains(move, white)) return std::nullopt;
  // The position before the shown one: Black's of the move before, or White's of this move.
  const int before = white ? move - 1 : move;
  // Only while the record holds the shown position: a position setter leaves the record as it
  // was.
  if (!record_.Contains(before, !white) || record_.At(move, white).PositionText != Position())
    return std::nullopt;
  const MoveInfo& played = record_.At(before, !white);
  if (played.OldSq == None || played.NewSq == None) return std::nullopt;
  return BoardMove{played.OldSq, played.NewSq};
}

Square ChessGame::CheckedKingSquare() const {
  if (!InCheck(pos_)) return None;
  const char king = pos_.WhiteToMove ? 'K' : 'k';
  Square found = None;
  for (int s = 1; s <= kSquareCount; ++s)
    if (pos_.Board[s] == king) found = static_cast<Square>(s);
  return found;
}

std::vector<PositionSnapshot> ChessGame::PositionsSinceIrreversibleMove() const {
  std::vector<PositionSnapshot> earlier;
  int move = currentMove_;
  bool white = pos_.WhiteToMove;
  for (int back = 0; back < halfMoveClock_; ++back) {
    // One half-move back: Black's position of the same move, or White's of the move before.
    if (white) --move;
    white = !white;
    if (!record_.Contains(move, white)) break;
    const MoveInfo& entry = record_.At(move, white);
    if (entry.PositionText.size() != kSquareCount) break;
    PositionSnapshot p;
    std::copy(entry.PositionText.begin(), entry.PositionText.end(), p.Board.begin() + 1);
    p.WhiteToMove = white;
    p.CastlingAllowed = entry.AllowedCastling;
    p.EnPassant = entry.EnPassantSq;
    earlier.push_back(p);
  }
  std::reverse(earlier.begin(), earlier.end());
  return earlier;
}
