// A UCI engine run as a child process: the handshake, its options, one search at a time.
//
// Contract:
// - Start runs the program (argv, no shell), sends "uci" and waits for "uciok", sets each option
//   with "setoption", and waits for "readyok". NewGame sends "ucinewgame" and waits for "readyok".
// - Search sends one "position" line and "go <limits>" and returns the engine's "bestmove" line.
// - Every failure (a program that cannot start, dies, or gives no awaited answer within the
//   timeout, a line longer than MaxLine, more than MaxAnswer bytes of other lines while an answer
//   is awaited) throws UciError with a one-line text naming the engine and what failed. After
//   one, the engine is only ended (Quit or the destructor).
// - One object is used by one thread at a time.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "uci_client/child_process.h"

class UciError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bounds of talking to an engine; tests shorten them.
struct UciLimits {
  std::chrono::milliseconds Answer{10000};  // the wait for any awaited answer
  std::chrono::milliseconds Grace{300};     // to end after "quit", and again after SIGTERM
  std::size_t MaxLine = 64 * 1024;          // the longest line read
  std::size_t MaxAnswer = 1024 * 1024;      // the most text read while awaiting one answer
};

class UciEngine {
 public:
  // `name` names the engine in error texts.
  UciEngine(std::string name, UciLimits limits);

  void Start(const std::vector<std::string>& argv,
             const std::vector<std::pair<std::string, std::string>>& options);
  void NewGame();
  std::string Search(const std::string& position, const std::string& limits);
  // Ends the engine (see ChildProcess::Stop); the destructor does it too.
  ChildProcess::Ending Quit() { return child_.Stop(); }
  // The running engine's process id, or -1.
  pid_t Pid() const { return child_.Pid(); }

 private:
  template <typename F>
  void Talk(F&& f);
  std::string Await(const std::string& word);

  std::string name_;
  UciLimits limits_;
  ChildProcess child_;
};
