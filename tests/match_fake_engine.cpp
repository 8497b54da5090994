// A stand-in UCI engine for the match tests: it answers the handshake and plays the first legal
// move of every position, and misbehaves on request.
//
//   match_fake_engine            plays normally
//   match_fake_engine die N      exits with status 3 on its N-th "go"
//   match_fake_engine stall      never answers "go"
//   match_fake_engine nonsense   answers every "go" with "bestmove z9z9"
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/engine.h"
#include "uci/move_text.h"
#include "uci/position_command.h"
#include "game/words.h"

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const int dieAt = mode == "die" && argc > 2 ? std::atoi(argv[2]) : 0;
  engine::ChessEngine* board = new engine::ChessEngine();  // large: on the heap
  PositionSnapshot position;
  int searches = 0;
  for (std::string line; std::getline(std::cin, line);) {
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty()) continue;
    if (words[0] == "uci") std::cout << "id name fake\nuciok" << std::endl;
    if (words[0] == "isready") std::cout << "readyok" << std::endl;
    if (words[0] == "quit") return 0;
    if (words[0] == "position") {
      std::string error;
      ReadPositionCommand(std::span(words).subspan(1), *board, position, error);
    }
    if (words[0] != "go") continue;
    if (++searches == dieAt) std::exit(3);
    if (mode == "stall") continue;
    if (mode == "nonsense") {
      std::cout << "bestmove z9z9" << std::endl;
      continue;
    }
    board->ReadBoard(position);
    const auto legal = board->LegalMoves();
    std::cout << "info depth 1\nbestmove "
              << (legal.empty() ? "(none)" : engine::ToLongAlgebraic(legal.front())) << std::endl;
  }
  return 0;
}
