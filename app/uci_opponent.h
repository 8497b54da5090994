// UciOpponent: a UCI engine program that plays one side of the game, spoken to on a worker thread
// of its own so that the window never waits for it.
//
// Contract:
// - Create it on the user-interface thread; its callbacks run there, queued, never inside one of
//   its own calls, and none runs once it is destroyed. The constructor starts the worker, which
//   starts the program (argv, no shell), reads the handshake, sets the playing options
//   (PlayingOptions) and reports OnReady with the engine's "id name" and the Elo it plays at.
// - Ask starts a search of a position, given as the game's starting FEN (empty for the initial
//   position) and the moves since in UCI notation, bounded by "go movetime" (or, in a game on
//   time, by the clocks given: "go wtime btime winc binc"); the answer comes as
//   OnMove with the same ticket and the word after "bestmove" as the engine wrote it (a move, or
//   "(none)", "0000", anything: the caller judges it). Asks made before the handshake is over
//   wait for it. Withdraw stops the open search; its answer is read and dropped. NewGame sends
//   "ucinewgame" before the next search.
// - Every failure (the program cannot start, no "uciok" in time, it dies, no "bestmove" within
//   the move time plus the grace of Limits().Answer, a line without end, a flood of output) ends
//   the program and is reported once by OnFault, with a one-line text in the window's words; the
//   object then does nothing more.
// - The destructor ends the program at once: one that is searching or still in the handshake is
//   killed by its process id (a hung engine cannot hold the window), an idle one is told to quit
//   (given the grace time, then ended by signals). No process is left behind; the worker is
//   joined before the destructor returns.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QObject>

#include "uci_client/process_handle.h"
#include "uci_client/uci_engine.h"

// How strongly an engine plays: an Elo (within the engine's own bounds) or its full strength.
struct EngineStrength {
  std::optional<int> Elo;  // empty: full strength
  bool operator==(const EngineStrength&) const = default;
};

// The options the game sets on an engine it plays: one thread, a small hash, no pondering, and the
// strength: with UCI_LimitStrength and UCI_Elo, the Elo kept within the engine's bounds (written
// to `eloUsed`), else with only "Skill Level" a level from 0 to its maximum scaled over
// 1350..2850; full strength turns the limit off. Options the engine does not declare are not set.
std::vector<std::pair<std::string, std::string>> PlayingOptions(
    const std::vector<UciOption>& declared, EngineStrength strength, std::optional<int>& eloUsed);

// An engine program chosen as the opponent: where it is, what to call it before it has said its
// own name, and its strength.
struct EngineChoice {
  std::string Path;
  std::string Label;
  EngineStrength Strength;
  bool operator==(const EngineChoice&) const = default;
};

// The engine of --opponent: a word with a '/' is a path, taken from the folder the program was
// started in, which must name an existing file; any other word is a program name looked up as
// the game looks for engines (FindProgram). Nothing, with a one-line reason in `error`, when
// there is no such program.
std::optional<EngineChoice> OpponentNamed(const std::string& word, EngineStrength strength,
                                          std::string& error);

// A UciError's text without the client's "engine 'program' " in front ("exited (status 3)",
// "cannot start: No such file or directory"): the window names the engine itself.
std::string ClientFaultReason(const std::string& text);

class UciOpponent final : public QObject {
 public:
  struct Setup {
    std::vector<std::string> Argv;  // the program and its arguments
    std::string Label;              // names it in fault texts until its "id name" is known
    EngineStrength Strength;
    int MoveTimeMs = 1000;
    // A game on time: a search is bounded by the engine's clock, whose flag ends a thought too
    // long, rather than by MoveTimeMs and the grace.
    bool OnClock = false;
    // The handshake's bound, and the grace added to MoveTimeMs for a search's bound.
    UciLimits Limits{.Handshake = std::chrono::milliseconds(5000),
                     .Answer = std::chrono::milliseconds(5000)};
  };
  explicit UciOpponent(Setup setup, QObject* parent = nullptr);
  ~UciOpponent() override;

  void Ask(unsigned ticket, std::string fen, std::vector<std::string> moves,
           std::optional<UciGoClock> clock = std::nullopt);
  void Withdraw();
  void NewGame();

  // The engine's "id name" (or the label before the handshake) and the Elo it plays at.
  std::function<void(const std::string& name, std::optional<int> elo)> OnReady;
  std::function<void(unsigned ticket, const std::string& move)> OnMove;
  std::function<void(const std::string& fault)> OnFault;

  // The running program's process id, -1 when none (for tests that watch it end).
  pid_t Pid() const;
  // Whether the worker has ended the program after a fault.
  bool Failed() const;

 private:
  struct Command {
    enum Kind { Ask, Withdraw, NewGame } What = Ask;
    unsigned Ticket = 0;
    std::string Fen;
    std::vector<std::string> Moves;
    std::optional<UciGoClock> Clock;
  };
  void Post(Command command);
  void Work();
  bool Handshake(UciEngine& engine);
  void Serve(UciEngine& engine);
  void Fail(const std::string& text);

  Setup setup_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Command> commands_;
  bool quitting_ = false;
  bool busy_ = false;  // in the handshake or a search: the destructor kills rather than asks
  bool failed_ = false;
  pid_t pid_ = -1;  // the child while it runs, for observation
  // The child, killed through this hold rather than by its id: the client may have reaped it
  // (a child that died) before the worker clears pid_, and the id may then be another's.
  ProcessHandle child_;
  std::thread worker_;
};
