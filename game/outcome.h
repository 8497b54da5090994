// How a game stands: still going, or ended, and how.
//
// Contract: mate and stalemate are judged by the rules of movement alone; the draw rules (dead
// position, threefold repetition, fifty moves) end the game only when the side to move could still
// move. When several draw rules hold at once, the first in the order below is the answer.
// The declared endings are never judged from a position: a host declares them (ChessGame::
// DeclareEnding) and the game keeps them beside its record.
#pragma once

#include <string_view>

enum class GameOutcome {
  Ongoing,
  WhiteMates,    // Black to move, in check, with no move
  BlackMates,    // White to move, in check, with no move
  Stalemate,     // the side to move is not in check and has no move
  DeadPosition,  // no sequence of moves can end in mate (IsDeadPosition)
  Threefold,     // the position stands for the third time (RepetitionKey)
  FiftyMoves,    // fifty moves of each side without a pawn move or a capture
  // Declared endings: the side named loses whatever the position says.
  WhiteResigns,
  BlackResigns,
  WhiteLosesOnTime,
  BlackLosesOnTime,
  DrawnOnTime,  // a flag fell, but the side with time left could not have mated
};

constexpr bool IsDeclaredEnding(GameOutcome outcome) {
  return outcome == GameOutcome::WhiteResigns || outcome == GameOutcome::BlackResigns ||
         outcome == GameOutcome::WhiteLosesOnTime || outcome == GameOutcome::BlackLosesOnTime ||
         outcome == GameOutcome::DrawnOnTime;
}

// The side that wins the game: true for White, false for Black; meaningful only for mates and
// declared endings.
constexpr bool WhiteWins(GameOutcome outcome) {
  return outcome == GameOutcome::WhiteMates || outcome == GameOutcome::BlackResigns ||
         outcome == GameOutcome::BlackLosesOnTime;
}

// The four results a game can have, from White's side, as PGN writes them: White won, Black won,
// a draw, and a game still going.
inline constexpr std::string_view kWhiteWonResult = "1-0";
inline constexpr std::string_view kBlackWonResult = "0-1";
inline constexpr std::string_view kDrawResult = "1/2-1/2";
inline constexpr std::string_view kUnfinishedResult = "*";
