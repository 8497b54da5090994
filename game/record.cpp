#include "game/record.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "game/rules.h"

namespace {

std::size_t IndexOf(int move, bool white) {
  return static_cast<std::size_t>(HalfMoveIndex(move, white));
}

void AppendSquare(std::string& line, Square s) {
  if (s == None) {
    line += "--";  // a position whose half-move was never recorded
    return;
  }
  const std::string name = SquareText(s);
  line += static_cast<char>(name[0] - 'a' + 'A');  // the move list names files in capitals
  line += name[1];
}

}  // namespace

MoveInfo& GameRecord::Entry(int move, bool white) {
  const std::size_t i = IndexOf(move, white);
  if (i >= entries_.size()) entries_.resize(i + 1);
  return entries_[i];
}

const MoveInfo& GameRecord::At(int move, bool white) const {
  static const MoveInfo kNeverWritten;
  if (move < 1) return kNeverWritten;
  const std::size_t i = IndexOf(move, white);
  return i < entries_.size() ? entries_[i] : kNeverWritten;
}

bool GameRecord::Contains(int move, bool white) const {
  if (move > RecordEndMove || (move == RecordEndMove && RecordEndWhite && !white)) return false;
  if (move < RecordStartMove || (move == RecordStartMove && !RecordStartWhite && white))
    return false;
  return true;
}

bool GameRecord::IsThreefoldRepetition(const PositionSnapshot& pos, int move, int halfMoves) const {
  const PositionSnapshot key = RepetitionKey(pos);
  const std::string_view board(key.Board.data() + 1, kSquareCount);
  int count = 0;
  // The same side was to move two half-moves back, four, ...: (move - 1, side), (move - 2, side).
  // Nothing before the record's start belongs to this game.
  const auto beforeStart = [&](int m) {
    return m < RecordStartMove || (m == RecordStartMove && !RecordStartWhite && key.WhiteToMove);
  };
  for (int m = move - 1; !beforeStart(m) && 2 * (move - m) <= halfMoves; --m) {
    const MoveInfo& e = At(m, key.WhiteToMove);
    if (e.PositionText != board || e.AllowedCastling != key.CastlingAllowed) continue;
    // Same pieces, side and rights: the en passant square alone can still tell them apart.
    PositionSnapshot earlier = key;
    earlier.EnPassant = e.EnPassantSq;
    if (RepetitionKey(earlier) == key && ++count >= 2) return true;
  }
  return false;
}

void GameRecord::AppendMoveList(std::vector<std::string>& list) const {
  for (int m = RecordStartMove; m <= RecordEndMove; ++m) {
    for (bool white : {true, false}) {
      if (m == RecordStartMove && !RecordStartWhite && white) continue;
      if (m == RecordEndMove && white == RecordEndWhite) return;
      std::string line = white ? std::to_string(m) + ". " : std::string(14, ' ');
      const MoveInfo& e = At(m, white);
      AppendSquare(line, e.OldSq);
      line += '-';
      AppendSquare(line, e.NewSq);
      list.push_back(std::move(line));
    }
  }
}
