// The players of a match: a level of the built-in engine, searched in this process, or any UCI
// engine run as a child process.
//
// Contract:
// - A PlayerSetup says who plays; MakePlayer builds one player from it (each worker thread of a
//   match builds its own). A setup with Depth > 0 is the built-in engine at that depth; otherwise
//   Command (program and arguments) is a UCI engine, told each Options pair by "setoption" after
//   "uci", and searching each move with "go <Go>".
// - NewGame prepares a new game (the built-in engine starts afresh, so a game never depends on the
//   games before it; a UCI engine gets "ucinewgame"). Choose returns the player's move in
//   `position`, reached by `moves` (long algebraic, from the initial position); it is called only
//   when the side to move has a legal move. Neither checks legality: the game does.
// - Every failure of a player (an engine that cannot start, dies, answers nonsense or stays silent
//   longer than TimeoutMs for any answer) throws PlayerError with a one-line text naming the
//   player and what failed.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/san.h"
#include "game/square.h"

struct PlayerSetup {
  std::string Name;  // as written in the PGN
  int Depth = 0;     // the built-in engine's search depth, 0 for a UCI engine
  std::vector<std::string> Command;
  std::vector<std::pair<std::string, std::string>> Options;
  std::string Go = "movetime 100";
  int TimeoutMs = 10000;
};

class PlayerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Player {
 public:
  virtual ~Player() = default;
  virtual void NewGame() = 0;
  virtual BoardMove Choose(const PositionSnapshot& position,
                           const std::vector<std::string>& moves) = 0;
};

std::unique_ptr<Player> MakePlayer(const PlayerSetup& setup);
