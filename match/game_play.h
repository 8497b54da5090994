// One game between two players from an opening, under the game core's rules.
//
// Contract:
// - PlayGame plays the opening's moves, then asks the players in turn, each move going through
//   ChessGame::PerformMove with the promotion piece set first. The game ends as ChessGame decides:
//   mate, stalemate, threefold repetition, too little mating material; or after maxPlies half-moves
//   in all (opening included), adjudicated a draw.
// - A player's move that ChessGame refuses, and any PlayerError, end the game with PlayerError
//   (the move and the player named); the game is then lost to the record, not scored.
// - The result is from White's side; Material is White's material less Black's at the end, in
//   pawns (P 1, N 3, B 3, R 5, Q 9).
#pragma once

#include <string>
#include <vector>

#include "match/opening_book.h"
#include "match/player.h"

enum class Ending { Checkmate, Stalemate, Repetition, Material, PlyCap };

struct PlayedGame {
  std::vector<std::string> San;  // every half-move, with its check mark
  std::string Result;            // "1-0", "0-1" or "1/2-1/2"
  Ending How = Ending::PlyCap;
  int Material = 0;
};

struct Seat {
  Player* Who;
  std::string Name;
};

PlayedGame PlayGame(const Opening& opening, Seat white, Seat black, int maxPlies);

// "checkmate", "stalemate", "threefold repetition", "insufficient material", "ply limit".
const char* EndingText(Ending how);
