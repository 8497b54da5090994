// Which half-move of the move list belongs to which position of the game record.
//
// Half-move i of the list (from 0) is the (i + 1)-th half-move played from the record's start; a
// position is marked by the half-move that led to it, so the start itself has none (-1).
// Positions are counted by the record's HalfMoveIndex.
#pragma once

#include "game/record.h"

struct TRecordPosition {
  int Move;
  bool White;
  bool operator==(const TRecordPosition&) const = default;
};

// The listed half-move that marks position (move, white); -1 for the record's start or anything
// before it.
inline int ListedHalfMoveOf(const GameRecord& record, int move, bool white) {
  const int listed = HalfMoveIndex(move, white) -
                     HalfMoveIndex(record.RecordStartMove, record.RecordStartWhite) - 1;
  return listed < 0 ? -1 : listed;
}

// The position shown right after listed half-move `listed` (>= 0).
inline TRecordPosition PositionAfterListed(const GameRecord& record, int listed) {
  const int index = HalfMoveIndex(record.RecordStartMove, record.RecordStartWhite) + listed + 1;
  return {MoveAtHalfMove(index), WhiteAtHalfMove(index)};
}

// The number of listed half-moves: those from the start to the end of the record.
inline int ListedHalfMoveCount(const GameRecord& record) {
  return ListedHalfMoveOf(record, record.RecordEndMove, record.RecordEndWhite) + 1;
}
