// The engine thread's cycle, its parking and waking, and its priority.
#include "engine/chess_thread.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/engine.h"

namespace {

// Nice offsets of tpLowest .. tpTimeCritical from the thread's starting nice (tpIdle is a policy).
constexpr int kNiceOffset[] = {0, 10, 5, 0, -5, -10, -20};

}  // namespace

TChessThread::TChessThread(TChessThreadHost& host)
    : host_(host), engine_(std::make_unique<engine::ChessEngine>()) {
  thread_ = std::thread([this] { Execute(); });
  // SetPriority needs the thread's kernel id; it is there before the constructor returns.
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return tid_ != 0; });
}

TChessThread::~TChessThread() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  engine_->StopRequested.store(true);
  changed_.notify_all();
  thread_.join();
}

bool TChessThread::StopRequested() const {
  return engine_->StopRequested.load();
}

void TChessThread::SetStopRequested(bool stop) {
  engine_->StopRequested.store(stop);
  if (!stop) return;
  // Taken after the store, so that a thread about to wait for a wake sees the stop or is woken.
  {
    std::lock_guard lock(mutex_);
    ++stops_;
  }
  changed_.notify_all();
}

void TChessThread::Park() {
  std::lock_guard lock(mutex_);
  parked_ = true;
}

void TChessThread::Resume() {
  {
    std::lock_guard lock(mutex_);
    parked_ = false;
    ++wakes_;
  }
  changed_.notify_all();
}

void TChessThread::Wake() {
  {
    std::lock_guard lock(mutex_);
    ++wakes_;
  }
  changed_.notify_all();
}

bool TChessThread::Parked() const {
  std::lock_guard lock(mutex_);
  return parked_;
}

bool TChessThread::Idle() const {
  std::lock_guard lock(mutex_);
  return idle_;
}

bool TChessThread::Ending() const {
  std::lock_guard lock(mutex_);
  return ending_;
}

std::uint64_t TChessThread::StopsSoFar() const {
  std::lock_guard lock(mutex_);
  return stops_;
}

void TChessThread::SetPriority(TThreadPriority priority) {
  int tid, baseNice;
  {
    std::lock_guard lock(mutex_);
    tid = tid_;
    baseNice = baseNice_;
  }
  // Results are ignored: a raise needs a right the process may not have, and the search runs
  // the same either way.
  sched_param param{};
  sched_setscheduler(tid, priority == tpIdle ? SCHED_IDLE : SCHED_OTHER, &param);
  if (priority != tpIdle)
    setpriority(PRIO_PROCESS, tid, std::clamp(baseNice + kNiceOffset[priority], -20, 19));
}

void TChessThread::Execute() {
  {
    const int tid = gettid();
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, tid);
    std::lock_guard lock(mutex_);
    baseNice_ = errno == 0 ? nice : 0;
    tid_ = tid;
  }
  changed_.notify_all();

  while (WaitWhileParked()) {
    std::uint64_t seenWake, stops;
    {
      std::lock_guard lock(mutex_);
      seenWake = wakes_;
      stops = stops_;
    }
    const PositionSnapshot position = host_.EnginePosition();
    // A stop since the refusal means the board wants a fresh look.
    const bool refusedHere = refused_ && refusedStops_ == stops && position == refusedPosition_;
    if (host_.EnginePlaysSide(position.WhiteToMove) && !refusedHere) {
      if (!SearchAndDeliver(position, stops)) return;
    } else {
      // Nothing to search: wait here rather than cycle through the user-interface thread.
      WaitForWake(seenWake);
      if (Ending()) return;
      // Only a stop ends the cycle (ThinkingFinished then parks); otherwise look again.
      if (!StopRequested()) continue;
    }
    if (Ending()) return;
    const auto finish = [this] { host_.ThinkingFinished(); };
    if (host_.Synchronize(TEngineCall::FinishThinking, finish) == TSyncResult::Cancelled) return;
  }
}

bool TChessThread::WaitWhileParked() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !parked_ || ending_; });
  return !ending_;
}

void TChessThread::WaitForWake(std::uint64_t seenWake) {
  std::unique_lock lock(mutex_);
  idle_ = true;
  changed_.wait(lock, [&] { return wakes_ != seenWake || ending_ || StopRequested(); });
  idle_ = false;
}

bool TChessThread::SearchAndDeliver(const PositionSnapshot& position, std::uint64_t stops) {
  SetPriority(host_.EnginePriority());
  // IsThinking first: a reader that sees the new count and IsThinking false knows the search is
  // over and its move not yet delivered.
  isThinking_.store(true);
  searches_.fetch_add(1);
  engine_->ReadBoard(position);
  engine_->SetGameHistory(host_.EngineHistory());
  engine_->Think(host_.EngineDepth());
  if (StopRequested()) return true;
  isThinking_.store(false);
  const engine::EngineMove move = engine_->PV[0][0];
  bool offered = false;
  bool played = false;
  const auto deliver = [&] {
    // The board may have moved on while the search ran, or asked for a stop that came too late
    // for the search to see: the move belongs to a position that is gone.
    if (StopsSoFar() != stops || host_.EnginePosition() != position) return;
    offered = true;
    const char promotion =
        move.Has(engine::Promotion) ? LowerCase(PieceLetters[move.Promote]) : '\0';
    played = host_.PlayEngineMove(static_cast<Square>(move.From + 1),
                                  static_cast<Square>(move.To + 1), promotion);
  };
  if (Ending()) return false;
  const TSyncResult result = host_.Synchronize(TEngineCall::DeliverMove, deliver);
  if (result == TSyncResult::Cancelled) return false;
  // A refused move (no legal move, a repeated position) would be found again by the same search.
  // A dropped or rejected one was never judged: the next look searches afresh.
  refused_ = offered && !played;
  refusedPosition_ = position;
  refusedStops_ = stops;
  return true;
}
