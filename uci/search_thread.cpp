/*
 * Runs a search on a worker thread that reports each completed iteration and ends with the
 * bestmove line; under a time budget, a timer thread raises the stop request at the hard limit.
 * StopRequested halts the engine, while stopCalled_ and searchDone_, set under mutex_ and
 * announced through changed_, end the waits. Start joins any earlier worker before it resets this
 * shared state.
 */
#include "uci/search_thread.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <utility>
#include <vector>

#include "uci/info_line.h"
#include "uci/move_text.h"

using Clock = std::chrono::steady_clock;

void SearchThread::Start(engine::ChessEngine& engine, const PositionSnapshot& position,
                         const std::vector<PositionSnapshot>& earlier, const SearchLimits& limits) {
  Stop();
  engine_ = &engine;
  infinite_ = limits.Infinite;
  stopCalled_ = false;
  searchDone_ = false;
  // Cleared before the thread exists: done in Run, it could wipe out a Stop that arrived first.
  engine.StopRequested = false;
  worker_ = std::thread(
      [this, position, earlier, limits]() mutable { Run(position, std::move(earlier), limits); });
}

void SearchThread::Stop() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopCalled_ = true;
  }
  engine_->StopRequested = true;
  changed_.notify_all();
  worker_.join();
}

void SearchThread::Finish() {
  // An infinite search holds its answer until Stop, so a plain join would wait forever.
  if (infinite_) {
    Stop();
  } else if (worker_.joinable()) {
    worker_.join();
  }
}

// Runs on the worker thread.
void SearchThread::Run(const PositionSnapshot& position, std::vector<PositionSnapshot> earlier,
                       const SearchLimits& limits) {
  engine::ChessEngine& engine = *engine_;
  const Clock::time_point start = Clock::now();
  const std::optional<TimeBudget> budget = AllocateTime(limits, position.WhiteToMove);
  const auto elapsed = [&] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  };

  // A mate within the asked number of moves ends the search: nothing deeper can find a shorter one
  // that matters to the caller.
  const std::int32_t mateFound = engine::kMateScore - (2 * limits.Mate - 1);
  std::vector<engine::EngineMove> completedLine;
  engine.OnIteration = [&](const engine::SearchIteration& iteration) {
    const std::chrono::milliseconds spent = elapsed();
    output_.Line(InfoLine(iteration, engine.Nodes, spent));
    completedLine = iteration.PV;
    if (budget && spent >= budget->Soft) engine.StopRequested = true;
    if (limits.Mate > 0 && iteration.Score >= mateFound) engine.StopRequested = true;
  };
  engine.ReadBoard(position);
  engine.SetGameHistory(std::move(earlier));
  engine.NodeLimit = limits.Nodes;
  assert(limits.RootMoves.size() <= engine.RootMoves.size());
  engine.RootMoveCount = static_cast<int>(limits.RootMoves.size());
  std::copy(limits.RootMoves.begin(), limits.RootMoves.end(), engine.RootMoves.begin());

  std::thread timer;
  if (budget) timer = std::thread([this, deadline = start + budget->Hard] { StopAt(deadline); });
  engine.Think(limits.Depth);
  {
    std::unique_lock lock(mutex_);
    searchDone_ = true;
    changed_.notify_all();
    if (infinite_) changed_.wait(lock, [this] { return stopCalled_; });
  }
  // Joined before Run returns, because destroying a joinable std::thread terminates the program.
  if (timer.joinable()) timer.join();
  // The callback refers to locals of Run, so it must not outlive them.
  engine.OnIteration = nullptr;
  output_.Line("bestmove " + BestMoveText(engine, completedLine));
}

// Runs on the timer thread: raises the stop request at the deadline unless the search is over.
void SearchThread::StopAt(Clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  // The result is false only when the deadline passes with neither flag set.
  if (!changed_.wait_until(lock, deadline, [this] { return searchDone_ || stopCalled_; })) {
    engine_->StopRequested = true;
  }
}
