// A match: many games between two players, in parallel, written as they end.
//
// Contract:
// - Game i (0-based) starts from opening (i / 2) modulo the number of openings, the first player
//   having White in even games and Black in odd ones, so each opening is played with both colours.
// - Concurrency worker threads (at least 1) each build their own pair of players and take the next
//   game until all are played. Each finished game is written at once to `Pgn` (when set) and
//   flushed, so a match that fails keeps every game it finished.
// - The first PlayerError ends the match: no new game starts, the games already running finish,
//   and the result carries the error's text. Games that fail are not counted.
// - Progress, when set, gets a line for every game, rewritten in place with '\r', when
//   ProgressInPlace (a terminal), else a line for about every tenth of the games.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "match/elo.h"
#include "match/game_play.h"
#include "match/opening_book.h"
#include "match/player.h"

struct MatchConfig {
  PlayerSetup First, Second;
  std::vector<Opening> Openings;
  int Games = 0;
  int MaxPlies = 300;
  int Concurrency = 1;
  std::string Event = "Brenvik match";
  std::ostream* Pgn = nullptr;
  std::ostream* Progress = nullptr;
  bool ProgressInPlace = false;
};

struct MatchResult {
  Tally First;                         // from the first player's side
  std::map<GameOutcome, int> Endings;  // of every finished game (Ongoing: the ply limit)
  int RepetitionsAhead = 0;            // repetition draws with one side 3 or more pawns ahead
  std::string Error;                   // empty when every game was played
};

MatchResult RunMatch(const MatchConfig& config);

// The summary: one "Key: value" line each for the players, the games, wins, draws and losses of
// the first player, the score, the Elo difference and its 95 % interval (see elo.h), the draws by
// kind and the formula used.
std::string SummaryText(const MatchConfig& config, const MatchResult& result);
