// Test support for the rules core: board texts written rank by rank, square names, and a game
// that records every engine hook and event it sees, in order, as short lines such as
// "StopThinking" or "OnCapture E5 D6 p".
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/chess_game.h"

// "E2" for E2; "-" for None.
inline std::string SquareName(Square s) {
  if (s == None) return "-";
  return {static_cast<char>('A' + SquareFile(s) - 1), static_cast<char>('0' + SquareRank(s))};
}

// Eight rank strings, rank 8 first, '.' for an empty square, joined into a 64-character
// position text.
inline std::string BoardText(std::initializer_list<std::string_view> ranks) {
  std::string text;
  for (std::string_view r : ranks)
    for (char c : r) text += c == '.' ? ' ' : c;
  return text;
}

// Failure messages name the outcome.
inline void PrintTo(GameOutcome o, std::ostream* os) {
  constexpr const char* kNames[] = {"Ongoing",          "WhiteMates",      "BlackMates",
                                    "Stalemate",        "DeadPosition",    "Threefold",
                                    "FiftyMoves",       "WhiteResigns",    "BlackResigns",
                                    "WhiteLosesOnTime", "BlackLosesOnTime", "DrawnOnTime"};
  *os << kNames[static_cast<int>(o)];
}

class RecordingGame : public ChessGame {
 public:
  // Subscribes every event; the log then holds hooks and events interleaved as they happened.
  RecordingGame() {
    OnLegalMove = Moves("OnLegalMove");
    OnCastle = Moves("OnCastle");
    OnCheck = Moves("OnCheck");
    OnMate = Moves("OnMate");
    OnStaleMate = Moves("OnStaleMate");
    OnCapture = [this](ChessGame*, Square o, Square t, char c) {
      Log("OnCapture " + SquareName(o) + " " + SquareName(t) + " " + c);
    };
    OnPromotion = [this](ChessGame*, Square o, Square t, char& piece) {
      Log("OnPromotion " + SquareName(o) + " " + SquareName(t) + " " + piece);
      if (promoteTo) piece = promoteTo;
    };
    OnNoMatingMaterial = Notify("OnNoMatingMaterial");
    OnThreefoldPosition = Notify("OnThreefoldPosition");
    OnFiftyMoves = Notify("OnFiftyMoves");
    OnDraw = Notify("OnDraw");
  }

  // Sets up a position by hand, as an owner of the control would.
  void SetUp(std::string_view text, bool whiteToMove, CastleSet rights = {},
             Square enPassant = None) {
    SetPosition(text);
    SetWhiteToMove(whiteToMove);
    SetCastlingAllowed(rights);
    if (enPassant != None) SetEnPassant(enPassant);
    log.clear();
  }

  // Only the events, without the engine hooks.
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    for (const std::string& line : log)
      if (line.starts_with("On")) out.push_back(line);
    return out;
  }

  std::vector<std::string> log;
  char promoteTo = 0;  // when set, the OnPromotion handler stores it

  void StopThinking() override {
    ChessGame::StopThinking();
    Log("StopThinking");
  }
  void StartThinking() override { Log("StartThinking"); }

 private:
  void Log(std::string line) { log.push_back(std::move(line)); }
  TMoveEvent Moves(std::string name) {
    return [this, name](ChessGame*, Square o, Square t) {
      Log(name + " " + SquareName(o) + " " + SquareName(t));
    };
  }
  TNotifyEvent Notify(std::string name) {
    return [this, name](ChessGame*) { Log(name); };
  }
};

// Plays the moves in order and names the first one refused: ASSERT_TRUE(Play(game, {...})).
inline testing::AssertionResult Play(ChessGame& game,
                                     std::initializer_list<std::pair<Square, Square>> moves) {
  int ply = 0;
  for (const auto& [from, to] : moves) {
    if (!game.PerformMove(from, to))
      return testing::AssertionFailure()
             << "move " << ply << " refused: " << SquareName(from) << "-" << SquareName(to);
    ++ply;
  }
  return testing::AssertionSuccess();
}
