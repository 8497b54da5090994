// One game between two players from an opening, under the game core's rules.
//
// Contract:
// - PlayGame plays the opening's moves, then asks the players in turn, each move going through
//   ChessGame::PerformMove with the promotion piece set first. The game ends when
//   ChessGame::Outcome() says so (mate, stalemate, a dead position, threefold repetition, the
//   fifty-move rule); a game still going after maxPlies half-moves in all (opening included) is
//   adjudicated a draw, and its How stays GameOutcome::Ongoing.
// - A player's move that ChessGame refuses, and any PlayerError, end the game with PlayerError
//   (the move and the player named); the game is then lost to the record, not scored.
// - The result is from White's side; Material is White's material less Black's at the end, in
//   pawns (P 1, N 3, B 3, R 5, Q 9).
#pragma once

#include <string>
#include <vector>

#include "game/outcome.h"
#include "match/opening_book.h"
#include "match/player.h"

struct PlayedGame {
  std::vector<BoardMove> Moves;            // every half-move from the initial position
  std::vector<std::string> San;            // the same in SAN, with check marks
  std::string Result;                      // "1-0", "0-1" or "1/2-1/2"
  GameOutcome How = GameOutcome::Ongoing;  // Ongoing: stopped at the ply limit
  int Material = 0;
};

struct Seat {
  Player* Who;
  std::string Name;
};

PlayedGame PlayGame(const Opening& opening, Seat white, Seat black, int maxPlies);

// "checkmate", "stalemate", "dead position", "threefold repetition", "fifty-move rule", and
// "ply limit" for a game stopped there.
const char* EndingText(GameOutcome how);
// "1-0", "0-1" or "1/2-1/2" (a game stopped at the ply limit is scored as a draw).
const char* ResultText(GameOutcome how);
