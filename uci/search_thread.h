// Runs one search at a time on a worker thread, so that the session keeps reading commands
// ("isready", "stop", "quit") while the engine thinks.
//
// Contract:
// - Start searches `position`, reached through the game's `earlier` positions (oldest first; for
//   the engine's repetition guard), with `engine` under `limits`: it writes an "info" line for each
//   completed iteration and then exactly one "bestmove" line. The engine must stay alive and
//   untouched by anyone else until Stop or Finish has returned; Start itself first stops a search
//   still running.
// - A time budget, the node limit and a mate found within "go mate N" stop the search through the
//   engine's StopRequested; the answer is always the best move of the last completed iteration
//   (see BestMoveText), never a stopped iteration's. The limits' RootMoves, when given, must be
//   legal moves of `position`, each once (so they fit the engine's RootMoves): only they are
//   searched, and the answer is always one of them.
// - An infinite search answers only after Stop, even when every iteration is done.
// - Stop ends the search at once and returns after its "bestmove" has been written. Finish lets a
//   limited search end by itself and stops an infinite one. Both do nothing when idle, and the
//   destructor calls Stop.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "game/square.h"
#include "uci/output.h"
#include "uci/search_limits.h"

class SearchThread {
 public:
  explicit SearchThread(UciOutput& output) : output_(output) {}
  ~SearchThread() { Stop(); }
  SearchThread(const SearchThread&) = delete;
  SearchThread& operator=(const SearchThread&) = delete;

  void Start(engine::ChessEngine& engine, const PositionSnapshot& position,
             const std::vector<PositionSnapshot>& earlier, const SearchLimits& limits);
  void Stop();
  void Finish();

 private:
  void Run(const PositionSnapshot& position, std::vector<PositionSnapshot> earlier,
           const SearchLimits& limits);
  void StopAt(std::chrono::steady_clock::time_point deadline);

  UciOutput& output_;
  engine::ChessEngine* engine_ = nullptr;  // the engine of the running search
  bool infinite_ = false;
  std::thread worker_;

  // Between the session thread, the worker and the worker's timer.
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stopCalled_ = false;  // Stop was called: no more waiting for anything
  bool searchDone_ = false;  // Think has returned: the timer has nothing left to stop
};
