// The command line of brenvik-match.
//
// Contract: ParseMatchArguments reads the words after the program name into `options`, or
// returns false with a one-line explanation in `error`. --help (-h) and --version end the reading
// at once and set Help or Version; nothing else is then needed. Exactly two --engine groups are
// needed; each takes the key=value words after it: level=NAME (a built-in level), or cmd=PROGRAM
// with any number of arg=WORD, option.NAME=VALUE, go=ARGS (default "movetime 100") and timeout=MS
// (default 10000); name=TEXT names either kind (default: the level, or the program's file name).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match/player.h"

struct MatchOptions {
  PlayerSetup Engines[2];
  std::string Openings;  // default: the book in the source tree
  int Games = 0;         // 0: each opening with both colours
  int MaxPlies = 300;
  int Concurrency = 0;  // 0: every core
  std::string Pgn, Summary, Event = "Brenvik match";
  bool Help = false;
  bool Version = false;
};

bool ParseMatchArguments(const std::vector<std::string_view>& words, MatchOptions& options,
                         std::string& error);

std::string MatchUsage();
