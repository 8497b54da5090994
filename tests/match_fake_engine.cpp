// A stand-in UCI engine for the match and engine-client tests: it answers the handshake (a name
// and a few options), plays the first legal move of every position, answers "go infinite" only
// when told to stop, and misbehaves on request.
//
//   match_fake_engine            plays normally
//   match_fake_engine die N      exits with status 3 on its N-th "go"
//   match_fake_engine stall      never answers "go"
//   match_fake_engine nonsense   answers every "go" with "bestmove z9z9"
//   match_fake_engine noisy      writes to its standard error before every answer, then plays
//   match_fake_engine mute       writes every answer to its standard error only
//   match_fake_engine deaf       ignores "stop", "quit", SIGTERM and the end of its input
//   match_fake_engine stubborn   ignores "quit" and the end of its input (SIGTERM ends it)
//   match_fake_engine flood      answers "go" with endless text and no end of line
//   match_fake_engine floodlines answers "go" with endless "info" lines
//   match_fake_engine crash      exits with status 1 before reading anything
//   match_fake_engine nouci      answers "uci" with its name but never "uciok"
//   match_fake_engine kill N     is killed by SIGKILL on its N-th "go"
//   match_fake_engine midgame    exits with status 3 on a "go" for a position after moves
//   match_fake_engine illegal    answers every "go" with a move onto its own king's square
//   match_fake_engine wrongside  answers every "go" with a legal move of the side not to move
//   match_fake_engine none       answers every "go" with "bestmove (none)"
//   match_fake_engine nullmove   answers every "go" with "bestmove 0000"
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/engine.h"
#include "game/san.h"
#include "game/words.h"
#include "uci/move_text.h"
#include "uci/position_command.h"

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const int dieAt = mode == "die" && argc > 2 ? std::atoi(argv[2]) : 0;
  const int killAt = mode == "kill" && argc > 2 ? std::atoi(argv[2]) : 0;
  if (mode == "crash") return 1;
  const bool deaf = mode == "deaf";
  if (deaf) signal(SIGTERM, SIG_IGN);
  std::ostream& out = mode == "mute" ? std::cerr : std::cout;
  const auto answer = [&](const std::string& text) {
    if (mode == "noisy") std::cerr << "fake engine: about to say '" << text << "'" << std::endl;
    out << text << std::endl;
  };
  engine::ChessEngine* board = new engine::ChessEngine();  // large: on the heap
  PositionSnapshot position;
  int searches = 0;
  bool afterMoves = false;  // the last position was given with moves
  bool searching = false;  // a "go infinite" waits for "stop"
  const auto best = [&] {
    board->ReadBoard(position);
    const auto legal = board->LegalMoves();
    answer("info depth 1 score cp 0");
    answer("bestmove " +
           (legal.empty() ? std::string("(none)") : engine::ToLongAlgebraic(legal.front())));
  };
  for (std::string line; std::getline(std::cin, line);) {
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty()) continue;
    if (words[0] == "uci") {
      answer("id name Fake Engine 1.0\nid author nobody");
      answer("option name Hash type spin default 16 min 1 max 1024");
      answer("option name Skill Level type spin default 20 min 0 max 20");
      answer("option name Debug Log File type string default ");
      answer("option name Style type combo default Normal var Solid var Normal var Risky");
      answer("option name Clear Hash type button");
      if (mode != "nouci") answer("uciok");
    }
    if (words[0] == "isready") answer("readyok");
    if (words[0] == "quit" && !deaf && mode != "stubborn") return 0;
    if (words[0] == "stop" && searching && !deaf) {
      searching = false;
      best();
    }
    if (words[0] == "position") {
      afterMoves = std::find(words.begin(), words.end(), "moves") != words.end();
      std::string error;
      ReadPositionCommand(std::span(words).subspan(1), *board, position, error);
    }
    if (words[0] != "go") continue;
    if (++searches == dieAt) std::exit(3);
    if (searches == killAt) raise(SIGKILL);
    if (mode == "midgame" && afterMoves) std::exit(3);
    if (mode == "none" || mode == "nullmove") {
      answer(mode == "none" ? "bestmove (none)" : "bestmove 0000");
      continue;
    }
    if (mode == "illegal" || mode == "wrongside") {
      PositionSnapshot p = position;
      if (mode == "wrongside") p.WhiteToMove = !p.WhiteToMove;
      board->ReadBoard(p);
      const auto legal = board->LegalMoves();
      std::string move = legal.empty() ? "0000" : engine::ToLongAlgebraic(legal.front());
      if (mode == "illegal") {
        // The first legal move's piece onto its own king's square.
        const char king = position.WhiteToMove ? 'K' : 'k';
        for (int s = 1; s <= kSquareCount; ++s)
          if (position.Board[s] == king) move = move.substr(0, 2) + SquareText(Square(s));
      }
      answer("bestmove " + move);
      continue;
    }
    if (mode == "stall") continue;
    if (mode == "nonsense") {
      answer("bestmove z9z9");
      continue;
    }
    if (mode == "flood") {
      while (std::cout << "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx") {
      }
      return 0;
    }
    if (mode == "floodlines") {
      while (std::cout << "info string flooding\n") {
      }
      return 0;
    }
    if (words.size() > 1 && words[1] == "infinite") {
      searching = true;
      continue;
    }
    best();
  }
  while (deaf || mode == "stubborn") pause();
  return 0;
}
