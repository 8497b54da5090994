// What the window writes about the state of the game: the result banner's wording, the result
// line that ends the move list, and the whose-move line under the board.
//
// Contract: the texts are capitals in the window's words; an ongoing game has no banner text and
// no result (empty strings). Each function reads only its arguments.
#pragma once

#include <string_view>

#include "game/outcome.h"

constexpr bool IsOver(GameOutcome outcome) {
  return outcome != GameOutcome::Ongoing;
}

// The banner over the board, naming how the game ended.
constexpr std::string_view OutcomeBanner(GameOutcome outcome) {
  switch (outcome) {
    case GameOutcome::Ongoing:
      return {};
    case GameOutcome::WhiteMates:
      return "CHECKMATE - WHITE WINS";
    case GameOutcome::BlackMates:
      return "CHECKMATE - BLACK WINS";
    case GameOutcome::Stalemate:
      return "DRAW - STALEMATE";
    case GameOutcome::DeadPosition:
      return "DRAW - INSUFFICIENT MATERIAL";
    case GameOutcome::Threefold:
      return "DRAW - THREEFOLD REPETITION";
    case GameOutcome::FiftyMoves:
      return "DRAW - FIFTY MOVES";
    case GameOutcome::WhiteResigns:
      return "WHITE RESIGNS - BLACK WINS";
    case GameOutcome::BlackResigns:
      return "BLACK RESIGNS - WHITE WINS";
    case GameOutcome::WhiteLosesOnTime:
      return "WHITE LOST ON TIME - BLACK WINS";
    case GameOutcome::BlackLosesOnTime:
      return "BLACK LOST ON TIME - WHITE WINS";
    case GameOutcome::DrawnOnTime:
      return "DRAW - TIME OUT WITH INSUFFICIENT MATERIAL";
  }
  return {};
}

// What the shown position asks of whom.
struct TTurn {
  GameOutcome Outcome;  // of the shown position
  bool WhiteToMove;
  bool ComputerToMove;  // the computer plays the side to move
  bool ComputerHeld;    // the engine was stopped and waits for PLAY or a move by hand
};

constexpr std::string_view WhoseMoveText(const TTurn& turn) {
  if (IsOver(turn.Outcome)) return OutcomeBanner(turn.Outcome);
  if (turn.ComputerToMove)
    return turn.ComputerHeld ? "COMPUTER TO MOVE - PLAY" : "COMPUTER THINKING";
  return turn.WhiteToMove ? "WHITE TO MOVE" : "BLACK TO MOVE";
}
