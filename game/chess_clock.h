// ChessClock: the two clocks of a game played on time, measured on a monotonic time source the
// host hands in, with the times kept after every half-move so that stepping back shows them and
// a move from an earlier position (a take-back) starts from them again.
//
// Contract:
// - `now` gives milliseconds of a monotonic clock from any origin; the clock only takes
//   differences. It is read on the calling thread only; one thread uses the object.
// - Without a control (Reset(nullopt)) the clock is off: nothing runs and Run is ignored.
// - Half-moves are counted from the game's start (ply 0, before the first move). After Reset,
//   the clock holds ply 0 with both sides at the base time; MoveCompleted(ply, side) adds ply.
// - Run(white) makes that side's clock run (the other stands); Stop stands both. The time a side
//   ran is taken from it when its clock stops, when the other side's starts, and when its move is
//   completed. A side's time never goes below zero: Left() stops at zero, where the flag falls.
// - MoveCompleted(ply, white): the side that moved stops, gets the increment, and the times are
//   kept as those of `ply`. When `ply` is not one past the last kept (a move from an earlier
//   position), the times of ply - 1 are taken back first and later plies are forgotten. Nothing
//   runs afterwards: the host starts the next side when play goes on.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "game/time_control.h"

struct ClockTimes {
  int WhiteMs = 0;
  int BlackMs = 0;
  int Of(bool white) const { return white ? WhiteMs : BlackMs; }
  int& Of(bool white) { return white ? WhiteMs : BlackMs; }
  bool operator==(const ClockTimes&) const = default;
};

class ChessClock {
 public:
  explicit ChessClock(std::function<double()> now);

  // A new game at the control (both sides at the base time, nothing running), or no clock.
  void Reset(std::optional<TimeControl> control);
  // A game that stands at ply history.size() - 1 with those times after each half-move (ply 0
  // first), the clocks now at `live` (the side to move's may have run since its ply), or at the
  // last ply's times; nothing running. An empty history counts as both sides at the base time.
  // Times are clamped to [0, kMaxClockMs].
  void Restore(std::optional<TimeControl> control, std::vector<ClockTimes> history,
               std::optional<ClockTimes> live = std::nullopt);
  bool On() const { return control_.has_value(); }
  const std::optional<TimeControl>& Control() const { return control_; }

  void Run(bool white);
  void Stop();
  // The side whose clock runs, or nothing.
  std::optional<bool> Running() const { return running_; }
  // The time left to a side now, in milliseconds (0 at the least).
  double Left(bool white) const;
  // The running side when its time is up, else nothing.
  std::optional<bool> Flagged() const;
  // Milliseconds until the running side's time is up; nothing when no clock runs.
  std::optional<double> UntilFlag() const;

  void MoveCompleted(std::size_t ply, bool whiteMoved);
  // The times kept for a ply (the last kept for any later one); both at the base before any.
  ClockTimes At(std::size_t ply) const;
  // The live times as whole milliseconds, the running side's taken as of now.
  ClockTimes Now() const;
  const std::vector<ClockTimes>& History() const { return history_; }

 private:
  // Takes the time the running side has run from it, and starts counting again from now.
  void Charge();

  std::function<double()> now_;
  std::optional<TimeControl> control_;
  std::vector<ClockTimes> history_;  // the times after each ply, ply 0 first
  double left_[2] = {0, 0};          // Black, White: the times as of runningSince_
  std::optional<bool> running_;
  double runningSince_ = 0;
};
