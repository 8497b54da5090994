// The openings a match starts its games from.
//
// Contract: a book file holds one opening a line: moves from the initial position in long
// algebraic notation ("e2e4 e7e5 g1f3"), separated by blanks. Blank lines and lines starting with
// '#' are skipped. ReadOpenings plays every line through the game core and throws
// std::runtime_error naming the file, the line and the word when a word is not a legal move, or
// when the file cannot be read or holds no opening.
#pragma once

#include <string>
#include <vector>

#include "game/san.h"

struct Opening {
  int Line = 0;  // in the file, for messages
  std::vector<BoardMove> Moves;
};

std::vector<Opening> ReadOpenings(const std::string& path);
