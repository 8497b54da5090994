// The game record: one entry per position of the game, named by move number and side to move,
// with the bounds of the current line, the repetition test and the lines of the move list.
//
// Contract:
// - A position is (move, white): move >= 1; (m, White) comes before (m, Black), which comes
//   before (m + 1, White). The record holds games of any length: Entry() grows the storage on
//   demand, so writing the entry of any position with move >= 1 is always in bounds.
// - An entry that was never written has an empty PositionText, squares None and no castling.
// - Entries are never cleared by moving the bounds: a position beyond the end keeps what an
//   earlier line stored there until something overwrites it. The repetition test reads only the
//   entries before the position it judges, which always belong to the current line.
// - The bounds are plain fields; the game class keeps them consistent with its current position.
#pragma once

#include <string>
#include <vector>

#include "game/square.h"

// Positions counted in half-moves from (1, White): (m, White) is 2(m - 1) and (m, Black)
// 2(m - 1) + 1, the order above. The record stores its entries at these indices; hosts that list
// the half-moves count with them too.
constexpr int HalfMoveIndex(int move, bool white) {
  return 2 * (move - 1) + (white ? 0 : 1);
}
// The position at a half-move index >= 0: its move number and side to move.
constexpr int MoveAtHalfMove(int index) {
  return index / 2 + 1;
}
constexpr bool WhiteAtHalfMove(int index) {
  return index % 2 == 0;
}

struct MoveInfo {
  std::string PositionText;  // 64 characters once written, empty before
  CastleSet AllowedCastling;
  Square OldSq = None;  // the half-move played from this position
  Square NewSq = None;
  Square EnPassantSq = None;
  int HalfMoveClock = 0;  // half-moves since the last pawn move or capture, up to this position
};

class GameRecord {
 public:
  // The entry of position (move, white); grows the record as needed. move must be >= 1.
  MoveInfo& Entry(int move, bool white);
  // The entry of (move, white), or an empty entry for any position never stored (including
  // move < 1), so reading never leaves the record.
  const MoveInfo& At(int move, bool white) const;

  // Whether (move, white) lies between the start and the end of the record, both included.
  bool Contains(int move, bool white) const;

  // True when `pos`, standing at (move, pos.WhiteToMove), stood at least twice before: among the
  // entries of the same side to move within the `halfMoves` half-moves before it (its half-move
  // clock: nothing before a pawn move or a capture can come back), and never before the record's
  // start (an earlier game, or the positions before a set-up one, may have left entries there), at
  // least two hold the same position by RepetitionKey (game/rules.h). Only entries before
  // (move, side) are read, so the entry of the position itself, and whatever an abandoned line
  // left beyond it, never count; an entry never written is no position.
  bool IsThreefoldRepetition(const PositionSnapshot& pos, int move, int halfMoves) const;

  // Appends one line per half-move from the start to the end of the record, e.g. "1. E2-E4"
  // for White and 14 blanks then "E7-E5" for Black. Never clears lines already in the list.
  void AppendMoveList(std::vector<std::string>& list) const;

  int RecordStartMove = 1;
  bool RecordStartWhite = true;
  int RecordEndMove = 1;
  bool RecordEndWhite = true;

 private:
  std::vector<MoveInfo> entries_;  // at HalfMoveIndex
};
