// The match tool's games in Portable Game Notation, written by the game's PGN writer (game/pgn.h).
//
// Contract: PgnText writes the seven standard tags (Event, Site, Date, Round, White, Black,
// Result) and one more, Termination ("normal", or "adjudication" for a game stopped at the ply
// limit), then the moves in SAN with move numbers, a comment naming how the game ended, and the
// result; lines stay within 80 characters and the game ends with a blank line.
#pragma once

#include <string>

#include "game/pgn.h"
#include "match/game_play.h"

struct PgnHeader {
  std::string Event, Site, Date;  // Date as "YYYY.MM.DD"
  int Round = 1;
  std::string White, Black;
};

// The game with its tags, as the match tool writes it.
PgnGame MatchGamePgn(const PgnHeader& header, const PlayedGame& game);
std::string PgnText(const PgnHeader& header, const PlayedGame& game);
