// TChessThread: the engine thread of a board. It owns one ChessEngine (on the heap) and runs the
// engine cycle on a std::thread: look at the position; if the computer is to move, search it and
// hand the move to the board through a synchronous call; then end the cycle with the board's
// ThinkingFinished, also through a synchronous call, which may park the thread.
//
// Contract:
// - Everything the thread needs from its board comes through TChessThreadHost. The host's
//   Synchronize runs a call on the user-interface thread and blocks the engine thread until it
//   ran there (Ran). The host may reject a delivery instead (Rejected: a board that stops the
//   engine drops a move it no longer wants); the thread then counts it neither as played nor as
//   refused and ends its cycle as usual. Once the host has cancelled its calls (the board is
//   going away) Synchronize returns Cancelled without running the call, and the thread then
//   ends without delivering anything.
// - The move is handed over as it was searched, its promotion piece included.
// - A move is delivered only to the position it was searched on: inside the delivery call, on
//   the user-interface thread, the thread drops the move silently when a stop was requested
//   since the search read its position or when the host's position differs from it.
// - The constructor starts the thread parked: nothing is read or searched before Resume.
// - Park, Resume, Wake, Parked and SetPriority may be called from any thread; the board calls Park
//   only inside its ThinkingFinished, i.e. while the thread waits in that synchronous call, so the
//   thread is never parked in the middle of a search.
// - IsThinking is true from the start of a search until just before its move is delivered or,
//   for a stopped search, until the host's ThinkingFinished clears it. StopRequested stops a
//   running search at once (the engine's own flag); a stopped search delivers nothing.
// - Idle without cycling: when the computer is not to move, the thread waits for Wake (or Resume,
//   a stop, the end) before it looks again, so an idle board costs no CPU. The host calls Wake
//   whenever the position or the side assignment may have changed. A delivered move that the
//   board refused (no legal move, a repeated position) is not searched again: the thread waits
//   until the position differs from the one it searched or a stop has been requested since.
// - The destructor stops a search, lets the thread out of any wait and joins it. The host must
//   have cancelled its synchronous call first if the user-interface thread is the one destroying
//   (else a pending call could never run); every host method stays callable until the join.
// - Priority (per thread, Linux): tpIdle runs under SCHED_IDLE; the others set the thread's nice
//   value relative to the nice it started with: tpLowest +10, tpLower +5, tpNormal 0, tpHigher -5,
//   tpHighest -10, tpTimeCritical -20 (bounded to -20..19). A change the system refuses (a raise
//   without the right to it) is ignored. The thread applies the priority at every search start.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/thread_priority.h"
#include "game/square.h"

namespace engine {
class ChessEngine;
}

// What a synchronous call of the engine thread does, so that a host may treat them apart.
enum class TEngineCall { DeliverMove, FinishThinking };
enum class TSyncResult { Ran, Rejected, Cancelled };

class TChessThreadHost {
 public:
  virtual ~TChessThreadHost() = default;

  // Called on the engine thread (they must be safe against the user-interface thread).
  // Whether the built-in engine plays the given side now.
  virtual bool EnginePlaysSide(bool white) const = 0;
  // A consistent copy of the position (taken under the position lock).
  virtual PositionSnapshot EnginePosition() const = 0;
  // The game's positions before that one, oldest first (for the engine's repetition guard).
  virtual std::vector<PositionSnapshot> EngineHistory() const = 0;
  virtual int EngineDepth() const = 0;
  virtual TThreadPriority EnginePriority() const = 0;
  // Runs call on the user-interface thread and returns once it has run there (Ran); Rejected or
  // Cancelled, the call not run, when the host refused this call or has cancelled them all.
  virtual TSyncResult Synchronize(TEngineCall kind, const std::function<void()>& call) = 0;

  // Called on the user-interface thread, inside Synchronize.
  // Plays the engine's move; whether the board accepted it. promotion is the piece the search
  // promoted to ('n', 'b', 'r' or 'q'), or '\0' when the move is no promotion.
  virtual bool PlayEngineMove(Square from, Square to, char promotion) = 0;
  virtual void ThinkingFinished() = 0;
};

class TChessThread {
 public:
  explicit TChessThread(TChessThreadHost& host);
  ~TChessThread();
  TChessThread(const TChessThread&) = delete;
  TChessThread& operator=(const TChessThread&) = delete;

  bool IsThinking() const { return isThinking_.load(); }
  void ClearThinking() { isThinking_.store(false); }
  bool StopRequested() const;
  void SetStopRequested(bool stop);

  // Parks the thread at the end of its current synchronous call (or wait).
  void Park();
  // Lets a parked thread go on; also a Wake. No effect on a thread that is not parked but idle
  // beyond the wake.
  void Resume();
  // The position or the side assignment may have changed: an idle thread looks again.
  void Wake();
  bool Parked() const;
  // Whether the thread waits for a wake because there is nothing to search (for observation).
  bool Idle() const;

  // Applies a priority to the engine thread now.
  void SetPriority(TThreadPriority priority);
  // Searches begun since construction (for observation and tests).
  std::uint64_t Searches() const { return searches_.load(); }

 private:
  void Execute();
  // Waits while parked; false when the thread is to end.
  bool WaitWhileParked();
  // Waits until a wake newer than seenWake, a park, a stop or the end.
  void WaitForWake(std::uint64_t seenWake);
  // Searches position and delivers its move; false when the thread is to end. stops is the
  // count of stop requests when the position was read.
  bool SearchAndDeliver(const PositionSnapshot& position, std::uint64_t stops);
  bool Ending() const;
  std::uint64_t StopsSoFar() const;

  TChessThreadHost& host_;
  std::unique_ptr<engine::ChessEngine> engine_;
  std::atomic<bool> isThinking_{false};
  std::atomic<std::uint64_t> searches_{0};

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool parked_ = true;
  bool ending_ = false;
  bool idle_ = false;
  std::uint64_t wakes_ = 0;
  std::uint64_t stops_ = 0;  // stop requests so far
  int tid_ = 0;              // the kernel's id of the engine thread, known once it started
  int baseNice_ = 0;

  // Engine thread only: the position whose delivered move the board refused, and the count of
  // stops at that time.
  bool refused_ = false;
  PositionSnapshot refusedPosition_;
  std::uint64_t refusedStops_ = 0;

  std::thread thread_;
};
