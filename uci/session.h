// The UCI protocol: one object per connection, fed one input line at a time.
//
// Contract:
// - Handle takes one line of the GUI (a trailing carriage return is ignored) and writes the
//   answers to the stream given at construction, which must outlive the session. It returns false
//   after "quit", true otherwise. Call it from one thread only.
// - Searches run on a worker thread, so "isready" is answered and "stop" and "quit" act while the
//   engine thinks; every "go" gets exactly one "bestmove". Commands that change the position or the
//   engine ("position", "ucinewgame", "go", "bench") first let a running search end as Finish
//   does, so that a script of several searches gets every answer.
// - "position ... moves ..." gives the search the game's earlier positions too (the FEN's and each
//   one a move left), so that it does not repeat a position for the third time in a won game
//   (ChessEngine's repetition guard). The guard acts in a search that runs to its depth; one that
//   the clock, a node limit or "stop" ends keeps the move it has.
// - The searching engine lives from one "go" to the next, keeping what the engine keeps between
//   searches (its principal variation); "ucinewgame" replaces it by a newly created one.
// - Bad input (an unknown command, a malformed FEN, an illegal move, a depth out of range) is
//   answered with "info string ..." and changes nothing. A "go" with a bad argument is answered
//   too, since a GUI waits for its "bestmove": after the "info string" it searches to depth 1.
// - The option Level (a combo of "none" and the game's five level names, matched in any case)
//   caps the depth of every later "go", whatever its own limits; "none", the default, caps
//   nothing. It lasts until changed, "ucinewgame" included. A "setoption" of any other name is
//   ignored with an "info string".
// - "go searchmoves m1 m2 ..." searches those moves only, each once however often the list names
//   it, and answers one of them; a listed move that is not legal in the position is a bad
//   argument.
// - "go perft N" and "bench [depth]" run on the calling thread and cannot be stopped, hence their
//   small depth ranges (1..kMaxPerftDepth and 1..kMaxBenchDepth).
// - Finish, for the end of the input: waits for a limited search to end by itself, stops an
//   infinite one.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/levels.h"
#include "game/square.h"
#include "uci/output.h"
#include "uci/search_limits.h"
#include "uci/search_thread.h"

inline constexpr int kMaxPerftDepth = 8;

class UciSession {
 public:
  explicit UciSession(std::ostream& stream);

  bool Handle(std::string_view line);
  void Finish() { search_.Finish(); }

 private:
  using Words = std::span<const std::string_view>;
  void Identify();
  void NewGame();
  void SetPosition(Words words);
  void SetOption(Words words);
  void Go(Words words);
  bool ReadRootMoves(SearchLimits& limits, std::string& error);
  void Perft(Words words);
  void Bench(Words words);
  void Refuse(std::string_view why);

  UciOutput output_;
  std::unique_ptr<engine::ChessEngine> engine_;  // searches; its PV carries over between searches
  std::unique_ptr<engine::ChessEngine> board_;   // plays the moves of "position", counts perft
  PositionSnapshot position_;
  std::vector<PositionSnapshot> earlier_;  // the positions before position_, for the search
  std::optional<engine::Level> level_;     // the Level option; nothing for "none"
  SearchThread search_;  // declared last: it stops (and so stops using engine_) first
};
