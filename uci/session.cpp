/*
 * Splits each input line into words and lets the first word pick the method that gets the rest.
 * Two engines share the work: engine_ is lent to the search thread, while board_ replays moves,
 * lists the legal ones and counts perft on the calling thread. What would change position_ or
 * engine_ under a running search therefore calls search_.Finish first; "uci", "isready" and
 * "setoption" skip that and are answered while the engine thinks.
 */
#include "uci/session.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/fen.h"
#include "uci/bench.h"
#include "uci/move_text.h"
#include "uci/position_command.h"
#include "uci/search_limits.h"
#include "game/words.h"

namespace {

// Reads a depth argument: a whole number within [1, highest].
bool ReadDepth(std::string_view word, int highest, int& depth, std::string& error) {
  // Read into 64 bits and range-checked before the cast to int: 4294967297 is refused instead of
  // wrapping to depth 1.
  std::int64_t value = 0;
  if (!ReadInteger(word, value)) {
    error = "depth '" + std::string(word) + "' is not a whole number";
    return false;
  }
  if (value < 1 || value > highest) {
    error = "depth " + std::to_string(value) + " is out of range 1.." + std::to_string(highest);
    return false;
  }
  depth = static_cast<int>(value);
  return true;
}

}  // namespace

UciSession::UciSession(std::ostream& stream)
    : output_(stream),
      engine_(std::make_unique<engine::ChessEngine>()),
      board_(std::make_unique<engine::ChessEngine>()),
      search_(output_) {
  std::string error;
  // A "go" that comes before any "position" searches this one.
  ParseFen(kStartFen, position_, error);
}

bool UciSession::Handle(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // The words are views that own no text: what must outlive this call has to be copied.
  const std::vector<std::string_view> all = SplitWords(line);
  if (all.empty()) return true;
  const std::string_view command = all.front();
  const Words words = Words(all).subspan(1);
  if (command == "uci") {
    Identify();
  } else if (command == "isready") {
    output_.Line("readyok");
  } else if (command == "ucinewgame") {
    NewGame();
  } else if (command == "position") {
    SetPosition(words);
  } else if (command == "setoption") {
    SetOption(words);
  } else if (command == "go") {
    Go(words);
  } else if (command == "stop") {
    search_.Stop();
  } else if (command == "quit") {
    // Stop rather than Finish, so that a long limited search does not delay the end; its
    // "bestmove" is still written before false is returned.
    search_.Stop();
    return false;
  } else if (command == "bench") {
    Bench(words);
  } else {
    Refuse("unknown command '" + std::string(command) + "'");
  }
  return true;
}

void UciSession::Identify() {
  output_.Line("id name Brenvik");
  output_.Line("id author the Brenvik developers");
  std::string level = "option name Level type combo default none var none";
  // "none" is written by hand because it is no entry of kLevels: SetOption treats it as the
  // absence of a level.
  for (const engine::Level& l : engine::kLevels) level.append(" var ").append(l.Name);
  output_.Line(level);
  // Has to come last: it tells the GUI that the list of options is complete.
  output_.Line("uciok");
}

void UciSession::NewGame() {
  // The worker uses the engine object itself, so replacing it before the search has ended would
  // destroy it in mid-search.
  search_.Finish();
  engine_ = std::make_unique<engine::ChessEngine>();
}

void UciSession::SetPosition(Words words) {
  search_.Finish();
  std::string error;
  // The moves are replayed on board_, which leaves engine_ and its principal variation alone.
  if (!ReadPositionCommand(words, *board_, position_, earlier_, error)) Refuse(error);
}

void UciSession::Go(Words words) {
  search_.Finish();
  // Answered with move counts instead of a "bestmove", on board_, after Finish like any other
  // "go".
  if (!words.empty() && words.front() == "perft") {
    Perft(words.subspan(1));
    return;
  }
  SearchLimits limits;
  std::string error;
  if (!ParseSearchLimits(words, limits, error) || !ReadRootMoves(limits, error)) {
    Refuse(error);
    // Starts from fresh limits because the failed read may have left some behind: in "searchmoves
    // e2e4 e2e5" from the start position, e2e4 is already in RootMoves when e2e5 fails.
    limits = SearchLimits{};
    limits.Depth = 1;
  }
  // The level only lowers the depth: at a level of depth 4, "go depth 12" searches to 4 and "go
  // depth 2" stays at 2.
  if (level_) limits.Depth = std::min(limits.Depth, level_->Depth);
  search_.Start(*engine_, position_, earlier_, limits);
}

bool UciSession::ReadRootMoves(SearchLimits& limits, std::string& error) {
  if (limits.SearchMoves.empty()) return true;
  // Loaded anew, since board_ is also used by "position" and perft and need not hold position_
  // now.
  board_->ReadBoard(position_);
  const std::vector<engine::EngineMove> legal = board_->LegalMoves();
  for (const std::string& text : limits.SearchMoves) {
    const std::optional<engine::EngineMove> move = FindMove(text, legal);
    if (!move) {
      error = "go searchmoves '" + text + "' is not a legal move";
      return false;
    }
    // A move named again is the same root move: kept once, the list never outgrows the legal
    // moves, which is what the engine has room for.
    if (std::find(limits.RootMoves.begin(), limits.RootMoves.end(), *move) ==
        limits.RootMoves.end())
      limits.RootMoves.push_back(*move);
  }
  return true;
}

// "setoption name <id> [value <x>]": the name may hold blanks and, like the value of a combo, is
// matched in any case.
void UciSession::SetOption(Words words) {
  // The first "value" ends the name. In "name Level value none" it is word 2, which gives "Level"
  // and "none". Standing at word 1 it means an empty name, and so does a lone "name", where find
  // returns the end.
  const auto valueWord = std::find(words.begin(), words.end(), "value");
  if (words.empty() || words.front() != "name" || valueWord == words.begin() + 1) {
    Refuse("setoption needs: name <id> [value <x>]");
    return;
  }
  const std::string name = JoinWords({words.begin() + 1, valueWord});
  const std::string value =
      valueWord == words.end() ? std::string() : JoinWords({valueWord + 1, words.end()});
  if (!engine::SameLetters(name, "Level")) {
    Refuse("unknown option '" + name + "' ignored");
    return;
  }
  // Go alone applies level_, so a change made during a search counts from the next "go".
  if (engine::SameLetters(value, "none")) {
    level_.reset();
  } else if (const std::optional<engine::Level> level = engine::FindLevel(value)) {
    level_ = level;
  } else {
    Refuse("Level has no value '" + value + "'; it stays " +
           std::string(level_ ? level_->Name : "none"));
  }
}

void UciSession::Perft(Words words) {
  int depth = 0;
  std::string error;
  if (words.size() != 1) {
    Refuse("go perft needs exactly one depth");
    return;
  }
  if (!ReadDepth(words.front(), kMaxPerftDepth, depth, error)) {
    Refuse("go perft " + error);
    return;
  }
  board_->ReadBoard(position_);
  std::uint64_t total = 0;
  // One count for each first move, summed for the total: at depth 1 from the start position,
  // twenty lines of 1 and a total of 20.
  for (const auto& [move, count] : board_->Divide(depth)) {
    output_.Line(engine::ToLongAlgebraic(move) + ": " + std::to_string(count));
    total += count;
  }
  output_.Line("Nodes searched: " + std::to_string(total));
}

void UciSession::Bench(Words words) {
  // Keeps a search's lines from mixing with those of the bench. RunBench gets neither engine_ nor
  // position_, so the session's game stays as it is.
  search_.Finish();
  int depth = kDefaultBenchDepth;
  std::string error;
  if (words.size() > 1) {
    Refuse("bench takes at most one depth");
    return;
  }
  if (words.size() == 1 && !ReadDepth(words.front(), kMaxBenchDepth, depth, error)) {
    Refuse("bench " + error);
    return;
  }
  RunBench(depth, output_);
}

void UciSession::Refuse(std::string_view why) {
  output_.Line("info string " + std::string(why));
}
