// A stand-in for the board around a TChessThread, without Qt: a position that the engine's moves
// change (or that refuses them), the side assignment, and a synchronous call that the test's own
// thread runs, playing the user-interface thread.
//
// The test thread calls RunUntil, which runs the engine's calls as they come until a condition
// holds. ThinkingFinished does what the board does: clear IsThinking, park, and resume unless a
// stop was requested. The destructor cancels the synchronous call, then ends the thread.
#pragma once

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/chess_thread.h"

class FakeBoard : public TChessThreadHost {
 public:
  FakeBoard() {
    std::copy(InitialPosition.begin(), InitialPosition.end(), position_.Board.begin() + 1);
    position_.CastlingAllowed = CastleSet::All();
    thread = std::make_unique<TChessThread>(*this);
  }
  ~FakeBoard() override {
    Cancel();
    thread.reset();
  }

  // --- the engine thread's side ---
  bool EnginePlaysSide(bool white) const override { return white ? playsWhite : playsBlack; }
  PositionSnapshot EnginePosition() const override {
    std::lock_guard lock(positionMutex_);
    ++reads;
    return position_;
  }
  std::vector<PositionSnapshot> EngineHistory() const override { return {}; }
  int EngineDepth() const override {
    // Called after the thread has applied its priority for this search.
    errno = 0;
    observedNice = getpriority(PRIO_PROCESS, gettid());
    observedPolicy = sched_getscheduler(0);
    return depth;
  }
  TThreadPriority EnginePriority() const override { return priority; }
  TSyncResult Synchronize(TEngineCall kind, const std::function<void()>& call) override {
    std::unique_lock lock(callMutex_);
    if (cancelled_) return TSyncResult::Cancelled;
    if (kind == TEngineCall::DeliverMove && rejectDeliveries) {
      ++rejected;
      return TSyncResult::Rejected;
    }
    Request request{&call};
    queue_.push_back(&request);
    callPosted_.notify_all();
    callDone_.wait(lock, [&] { return request.done || cancelled_; });
    return request.done ? TSyncResult::Ran : TSyncResult::Cancelled;
  }

  // --- run on the test thread, inside Synchronize ---
  bool PlayEngineMove(Square from, Square to, char promotion) override {
    ++deliveries;
    lastPromotion = promotion;
    if (refuseMoves) return false;
    std::lock_guard lock(positionMutex_);
    position_.Board[to] = position_.Board[from];
    position_.Board[from] = ' ';
    position_.WhiteToMove = !position_.WhiteToMove;
    return true;
  }
  void ThinkingFinished() override {
    ++finishes;
    thread->ClearThinking();
    thread->Park();
    if (!thread->StopRequested()) thread->Resume();
  }

  // --- the test thread ---
  // Runs the engine's calls until done() holds; false after the timeout.
  bool RunUntil(const std::function<bool()>& done,
                std::chrono::seconds timeout = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::unique_lock lock(callMutex_);
    for (;;) {
      while (!queue_.empty()) {
        Request* request = queue_.front();
        queue_.pop_front();
        lock.unlock();
        (*request->call)();
        lock.lock();
        request->done = true;
        callDone_.notify_all();
      }
      lock.unlock();
      if (done()) return true;
      lock.lock();
      if (std::chrono::steady_clock::now() > end) return false;
      // Conditions on the thread's state change without a call: look again every millisecond.
      callPosted_.wait_for(lock, std::chrono::milliseconds(1), [&] { return !queue_.empty(); });
    }
  }
  void Cancel() {
    {
      std::lock_guard lock(callMutex_);
      cancelled_ = true;
      queue_.clear();
    }
    callDone_.notify_all();
  }
  // The position changes as a host's move would change it; the engine is told.
  void SetWhiteToMove(bool white) {
    {
      std::lock_guard lock(positionMutex_);
      position_.WhiteToMove = white;
    }
    thread->Wake();
  }
  // A host's change of one square (a piece placed or taken away); the engine is told.
  void SetSquare(Square square, char piece) {
    {
      std::lock_guard lock(positionMutex_);
      position_.Board[square] = piece;
    }
    thread->Wake();
  }
  // Whether a synchronous call waits for the test thread to run it.
  bool CallWaiting() {
    std::lock_guard lock(callMutex_);
    return !queue_.empty();
  }
  void Start() {
    thread->SetStopRequested(false);
    thread->Resume();
  }
  // Raises the stop and runs calls until the thread has parked.
  bool Stop() {
    thread->SetStopRequested(true);
    return RunUntil([&] { return thread->Parked(); });
  }
  PositionSnapshot Position() const { return EnginePosition(); }

  std::atomic<bool> playsWhite{false};
  std::atomic<bool> playsBlack{false};
  std::atomic<int> depth{1};
  std::atomic<TThreadPriority> priority{tpNormal};
  std::atomic<bool> refuseMoves{false};
  std::atomic<bool> rejectDeliveries{false};  // as a board that stops the engine drops its move
  std::atomic<int> rejected{0};
  mutable std::atomic<int> reads{0};
  std::atomic<int> deliveries{0};
  std::atomic<char> lastPromotion{'\0'};  // the promotion piece of the last delivery
  std::atomic<int> finishes{0};
  mutable std::atomic<int> observedNice{0};
  mutable std::atomic<int> observedPolicy{-1};
  std::unique_ptr<TChessThread> thread;

 private:
  struct Request {
    const std::function<void()>* call;
    bool done = false;
  };
  mutable std::mutex positionMutex_;
  PositionSnapshot position_;
  std::mutex callMutex_;
  std::condition_variable callPosted_;
  std::condition_variable callDone_;
  std::deque<Request*> queue_;
  bool cancelled_ = false;
};
