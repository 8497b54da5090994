// A UCI engine run as a child process: the handshake, its name and options, searches that a
// caller may start, poll for and stop without waiting.
//
// Contract:
// - Start runs the program (argv, no shell; see ChildProcess), sends "uci" and waits for "uciok",
//   keeping the "id name" and every "option" line it reads on the way, sets each given option
//   with "setoption", and waits for "readyok". NewGame stops a search (if any), sends
//   "ucinewgame" and waits for "readyok". Each answer is awaited up to the Handshake limit.
// - Go starts a search of a position, given as a FEN (empty for the initial position) and the
//   moves played since, so the engine sees the history and its repetitions: it sends "position"
//   and "go <limits>" and returns at once. Poll reads what has come until the given deadline
//   (by default it only looks) and returns the "bestmove" line once it is there; "info" and other
//   lines are read and dropped. It never waits past its deadline. Search is Go and Poll until the
//   answer comes.
// - Stop ends a search without wanting its move: it sends "stop", and that search's "bestmove" is
//   read and dropped before the next search is sent (a Go meanwhile is held back until then, so
//   Go stays without waiting too).
// - Every failure (a program that cannot start, dies, gives no awaited answer within its limit --
//   for a search, the Answer limit counted from its Go --, a line longer than MaxLine, more than
//   MaxAnswer bytes of other lines while an answer is awaited) throws UciError with a one-line
//   text naming the engine and what failed. After one, the engine is only ended (Quit or the
//   destructor). Writing a command is the only step not bounded by a deadline: a command is far
//   smaller than a pipe's buffer.
// - The child dies with the thread that started it (see ChildProcess): call Start on a thread
//   that outlives the engine. One object is used by one thread at a time.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "uci_client/child_process.h"

class UciError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bounds of talking to an engine; tests shorten them.
struct UciLimits {
  std::chrono::milliseconds Handshake{10000};  // the wait for "uciok" and each "readyok"
  std::chrono::milliseconds Answer{10000};     // the wait for a search's "bestmove"
  std::chrono::milliseconds Grace{300};        // to end after "quit", and again after SIGTERM
  std::size_t MaxLine = 64 * 1024;             // the longest line read
  std::size_t MaxAnswer = 1024 * 1024;         // the most text read while awaiting one answer
};

// The clocks of a game on time, for a search's limits: each side's time left and increment.
struct UciGoClock {
  int WhiteMs = 0, BlackMs = 0;
  int WhiteIncrementMs = 0, BlackIncrementMs = 0;
};
// "wtime 298000 btime 300000 winc 2000 binc 2000" (negative times are sent as 0).
std::string GoClockLimits(const UciGoClock& clock);

// One "option" line of the handshake; the fields an option type lacks stay empty.
struct UciOption {
  std::string Name, Type, Default, Min, Max;
  std::vector<std::string> Vars;  // a combo's choices
  bool operator==(const UciOption&) const = default;
};

// The option an "option name ... type ..." line declares, or nothing for any other line.
std::optional<UciOption> ParseUciOption(std::string_view line);
// The "position" command of a FEN (empty for the initial position) and the moves played since.
std::string PositionCommand(const std::string& fen, const std::vector<std::string>& moves);

class UciEngine {
 public:
  using Clock = ChildProcess::Clock;

  // `name` names the engine in error texts.
  UciEngine(std::string name, UciLimits limits);

  void Start(const std::vector<std::string>& argv,
             const std::vector<std::pair<std::string, std::string>>& options);
  // What the engine said of itself at the handshake: its "id name" (empty if none) and options.
  const std::string& Name() const { return id_; }
  const std::vector<UciOption>& Options() const { return options_; }
  // The option of that name (UCI names ignore case), or null.
  const UciOption* FindOption(std::string_view name) const;

  // Sets options on a started engine ("setoption" each), then waits for "readyok".
  void SetOptions(const std::vector<std::pair<std::string, std::string>>& options);
  void NewGame();
  void Go(const std::string& fen, const std::vector<std::string>& moves, const std::string& limits);
  std::optional<std::string> Poll(Clock::time_point deadline = Clock::time_point::min());
  std::string Search(const std::string& fen, const std::vector<std::string>& moves,
                     const std::string& limits);
  void Stop();
  // Whether a search was started and its answer has not been returned (nor stopped).
  bool Searching() const { return searching_; }

  // Ends the engine (see ChildProcess::Stop); the destructor does it too.
  ChildProcess::Ending Quit();
  // The running engine's process id, or -1.
  pid_t Pid() const { return child_.Pid(); }
  // Called by Start with the child's process id as soon as it runs, before the handshake: so
  // that another thread can end an engine that hangs in it (kill by that id; the process stays
  // unreaped, and its id unused, until Quit on this engine's own thread).
  void SetStartedHook(std::function<void(pid_t)> hook) { started_ = std::move(hook); }

 private:
  template <typename F>
  void Talk(F&& f);
  std::string Await(const std::string& word, std::chrono::milliseconds limit);
  // Counts a line read while `word` is awaited against MaxAnswer.
  void Count(const std::string& line, const std::string& word);
  void Send(const std::string& position, const std::string& limits);

  std::string name_;
  UciLimits limits_;
  std::function<void(pid_t)> started_;
  ChildProcess child_;
  std::string id_;
  std::vector<UciOption> options_;
  bool searching_ = false;
  bool stale_ = false;  // a stopped search's "bestmove" is still to come
  std::optional<std::pair<std::string, std::string>> held_;  // a search waiting for it
  Clock::time_point answerBy_;
  std::size_t read_ = 0;  // bytes read since the last awaited answer
};
