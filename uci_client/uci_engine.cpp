/*
 * Speaks UCI to a child process on the caller's thread: Start does the handshake, Go sends a
 * search and Poll collects its answer. UCI answers carry no number, so the state tells them apart:
 * searching_ means that the caller awaits an answer, stale_ that a stopped search still owes its
 * "bestmove", and held_ keeps a new search back until that stale line has been read. Errors of the
 * child leave through Talk as UciError.
 */
#include "uci_client/uci_engine.h"

#include <algorithm>
#include <cctype>

namespace {

// Whether `line` starts with `word` as a whole word.
bool StartsWithWord(std::string_view line, std::string_view word) {
  // A bare prefix test would take "uciokay" for "uciok".
  return line.starts_with(word) && (line.size() == word.size() || line[word.size()] == ' ');
}

bool SameName(std::string_view a, std::string_view b) {
  // The casts matter: tolower is undefined for a negative char, which a non-ASCII name can hold.
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

// Each keyword switches the field, and other words are appended to it with single blanks: "option
// name Clear Hash type button" gives the Name "Clear Hash" and the Type "button". A line without a
// name or a type yields nothing.
std::optional<UciOption> ParseUciOption(std::string_view line) {
  if (!StartsWithWord(line, "option")) return std::nullopt;
  UciOption option;
  // Growing Vars may move its strings, but field is pointed at the new one in the same step.
  std::string* field = nullptr;  // the field the words now read belong to
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    // At the last word find returns npos, which min turns into the line's length.
    const std::size_t end = std::min(line.find(' ', start), line.size());
    const std::string_view word = line.substr(start, end - start);
    at = end;
    if (word == "option") continue;
    if (word == "name")
      field = &option.Name;
    else if (word == "type")
      field = &option.Type;
    else if (word == "default")
      field = &option.Default;
    else if (word == "min")
      field = &option.Min;
    else if (word == "max")
      field = &option.Max;
    else if (word == "var")
      field = &option.Vars.emplace_back();
    else if (field)
      field->append(field->empty() ? "" : " ").append(word);
  }
  if (option.Name.empty() || option.Type.empty()) return std::nullopt;
  return option;
}

// An empty fen means the start position: with the moves e2e4 and e7e5 the result is "position
// startpos moves e2e4 e7e5".
std::string PositionCommand(const std::string& fen, const std::vector<std::string>& moves) {
  std::string command = fen.empty() ? "position startpos" : "position fen " + fen;
  if (!moves.empty()) command += " moves";
  for (const std::string& m : moves) command.append(" ").append(m);
  return command;
}

UciEngine::UciEngine(std::string name, UciLimits limits)
    : name_(std::move(name)), limits_(limits), child_(limits.Grace, limits.MaxLine) {}

// Runs f and turns the child's runtime_error into UciError. UciError is caught first so that it
// passes unchanged, also through nested calls, as when Poll calls Send.
template <typename F>
void UciEngine::Talk(F&& f) {
  try {
    f();
  } catch (const UciError&) {
    throw;
  } catch (const std::runtime_error& e) {
    throw UciError(e.what());
  }
}

void UciEngine::Start(const std::vector<std::string>& argv,
                      const std::vector<std::pair<std::string, std::string>>& options) {
  // Also clears the search state, so that no "bestmove" of the previous child is awaited from the
  // new one.
  Quit();
  id_.clear();
  options_.clear();
  Talk([&] {
    child_.Start(argv);
    // Called before the handshake, so that the receiver knows the process id even while the engine
    // hangs in it.
    if (started_) started_(child_.Pid());
    child_.WriteLine("uci");
    Await("uciok", limits_.Handshake);
  });
  SetOptions(options);
}

void UciEngine::SetOptions(const std::vector<std::pair<std::string, std::string>>& options) {
  Talk([&] {
    for (const auto& [name, value] : options) {
      child_.WriteLine("setoption name " + name + " value " + value);
    }
    // UCI does not acknowledge "setoption"; "readyok" shows that the engine has worked through the
    // lines before it.
    child_.WriteLine("isready");
    Await("readyok", limits_.Handshake);
  });
}

// The pointer leads into options_, so a later Start, which refills the list, invalidates it.
const UciOption* UciEngine::FindOption(std::string_view name) const {
  for (const UciOption& o : options_) {
    if (SameName(o.Name, name)) return &o;
  }
  return nullptr;
}

void UciEngine::NewGame() {
  Stop();
  Talk([&] {
    // The stopped search must have answered before "ucinewgame" is sent, so that the engine gets
    // it when idle.
    if (stale_) Await("bestmove", limits_.Answer);
    child_.WriteLine("ucinewgame");
    child_.WriteLine("isready");
    Await("readyok", limits_.Handshake);
  });
}

void UciEngine::Go(const std::string& fen, const std::vector<std::string>& moves,
                   const std::string& limits) {
  Stop();
  searching_ = true;
  // The time runs from here even for a held search: with an Answer of 5000 ms, a stale line that
  // takes 1000 ms leaves 4000 for the new one.
  answerBy_ = Clock::now() + limits_.Answer;
  if (stale_) {
    held_.emplace(PositionCommand(fen, moves), limits);
  } else {
    Send(PositionCommand(fen, moves), limits);
  }
}

void UciEngine::Send(const std::string& position, const std::string& limits) {
  Talk([&] {
    child_.WriteLine(position);
    child_.WriteLine("go " + limits);
  });
  read_ = 0;
}

// Does not wait for the answer. Whether the engine finished before or after reading "stop", one
// "bestmove" is still unread, and stale_ makes the next reader drop it.
void UciEngine::Stop() {
  if (!searching_) return;
  searching_ = false;
  if (held_) {
    held_.reset();  // never sent; the stale answer still comes
    return;
  }
  Talk([&] { child_.WriteLine("stop"); });
  stale_ = true;
  read_ = 0;
}

// Returns nothing when idle or when the deadline passes first, which is no error. With search A
// stopped and B held, the first "bestmove" is A's and is dropped, then B is sent, and the next one
// is returned.
std::optional<std::string> UciEngine::Poll(Clock::time_point deadline) {
  std::optional<std::string> answer;
  Talk([&] {
    while (searching_ || stale_) {
      // Only an awaited search is bound by answerBy_; a stale answer alone may take longer and is
      // looked for again in the next call.
      const Clock::time_point until = searching_ ? std::min(deadline, answerBy_) : deadline;
      const std::optional<std::string> line = child_.ReadLine(until);
      if (!line) {
        if (searching_ && Clock::now() >= answerBy_) {
          throw UciError("engine '" + name_ + "' gave no 'bestmove' within " +
                         std::to_string(limits_.Answer.count()) + " ms");
        }
        return;
      }
      if (!StartsWithWord(*line, "bestmove")) {
        Count(*line, "bestmove");
      } else if (stale_) {
        stale_ = false;
        read_ = 0;
        // Reset must come after Send, which reads the texts through references into held_.
        if (held_) Send(held_->first, held_->second);
        held_.reset();
      } else {
        searching_ = false;
        answer = *line;
        return;
      }
    }
  });
  return answer;
}

std::string UciEngine::Search(const std::string& fen, const std::vector<std::string>& moves,
                              const std::string& limits) {
  Go(fen, moves, limits);
  while (true) {
    // An empty result only means another round: once answerBy_ has passed without an answer, Poll
    // throws.
    if (std::optional<std::string> answer = Poll(answerBy_)) return *answer;
  }
}

ChildProcess::Ending UciEngine::Quit() {
  searching_ = stale_ = false;
  held_.reset();
  return child_.Stop();
}

void UciEngine::Count(const std::string& line, const std::string& word) {
  // The 1 stands for the newline that ReadLine removed, so a flood of empty lines reaches the
  // limit too.
  read_ += line.size() + 1;
  if (read_ > limits_.MaxAnswer) {
    throw UciError("engine '" + name_ + "' sent more than " + std::to_string(limits_.MaxAnswer) +
                   " bytes without '" + word + "'");
  }
}

// The first line that starts with `word` (as a whole word); earlier lines are kept (the name and
// options) or dropped.
std::string UciEngine::Await(const std::string& word, std::chrono::milliseconds limit) {
  // Fixed once, so that an engine which keeps sending other lines cannot prolong the wait.
  const auto deadline = Clock::now() + limit;
  read_ = 0;
  while (true) {
    const std::optional<std::string> line = child_.ReadLine(deadline);
    if (!line) {
      throw UciError("engine '" + name_ + "' gave no '" + word + "' within " +
                     std::to_string(limit.count()) + " ms");
    }
    if (StartsWithWord(*line, word)) {
      if (word == "bestmove") stale_ = false;
      read_ = 0;
      return *line;
    }
    // A stopped search may answer while "readyok" is awaited. Were stale_ left set, Poll would
    // drop the next search's answer in its place.
    if (StartsWithWord(*line, "bestmove") && stale_) {
      stale_ = false;
    } else if (StartsWithWord(*line, "id") && line->starts_with("id name ")) {
      // 8 is the length of "id name ", blank included.
      id_ = line->substr(8);
    } else if (std::optional<UciOption> option = ParseUciOption(*line)) {
      options_.push_back(std::move(*option));
    }
    Count(*line, word);
  }
}

std::string GoClockLimits(const UciGoClock& clock) {
  // A clock that has run below zero is sent as 0: -35 becomes "wtime 0".
  const auto ms = [](int value) { return std::to_string(std::max(value, 0)); };
  return "wtime " + ms(clock.WhiteMs) + " btime " + ms(clock.BlackMs) + " winc " +
         ms(clock.WhiteIncrementMs) + " binc " + ms(clock.BlackIncrementMs);
}
