// Games in Portable Game Notation, as any chess program reads them.
//
// Contract: PgnText writes the seven standard tags (Event, Site, Date, Round, White, Black,
// Result) and one more, Termination, then the moves in SAN with move numbers, a comment naming
// how the game ended, and the result; lines stay within 80 characters and the game ends with a
// blank line. Tag values have '"' and '\' escaped.
#pragma once

#include <string>

#include "match/game_play.h"

struct PgnHeader {
  std::string Event, Site, Date;  // Date as "YYYY.MM.DD"
  int Round = 1;
  std::string White, Black;
};

std::string PgnText(const PgnHeader& header, const PlayedGame& game);
