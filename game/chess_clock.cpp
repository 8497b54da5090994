/*
 * Keeps two countdowns by storing the time each side had at the last reading and subtracting the
 * time elapsed since then for whichever side runs. Queries work the live value out without storing
 * it, while Charge writes it back before the running side changes. Completed moves add entries to
 * a history indexed by ply, from which earlier times can be restored.
 */
#include "game/chess_clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

ChessClock::ChessClock(std::function<double()> now) : now_(std::move(now)) {}

void ChessClock::Reset(std::optional<TimeControl> control) {
  Restore(control, {});
}

void ChessClock::Restore(std::optional<TimeControl> control, std::vector<ClockTimes> history,
                         std::optional<ClockTimes> live) {
  control_ = control;
  running_.reset();
  history_ = std::move(history);
  const int base = control ? control->BaseMs : 0;
  // At and MoveCompleted read the last entry, so the history must hold at least ply 0.
  if (history_.empty()) history_.push_back({base, base});
  for (ClockTimes& times : history_) {
    times.WhiteMs = std::clamp(times.WhiteMs, 0, kMaxClockMs);
    times.BlackMs = std::clamp(times.BlackMs, 0, kMaxClockMs);
  }
  const ClockTimes now = live.value_or(history_.back());
  left_[1] = std::clamp(now.WhiteMs, 0, kMaxClockMs);
  left_[0] = std::clamp(now.BlackMs, 0, kMaxClockMs);
}

void ChessClock::Charge() {
  const double now = now_();
  if (running_) {
    double& left = left_[*running_ ? 1 : 0];
    // A source that stood still or (wrongly) went back charges nothing.
    left = std::max(0.0, left - std::max(0.0, now - runningSince_));
  }
  runningSince_ = now;
}

void ChessClock::Run(bool white) {
  // An empty running_ equals neither colour, so a standing clock passes this test.
  if (!On() || running_ == white) return;
  // Must come before the switch: it bills the old side and restarts the count for the new one.
  Charge();
  running_ = white;
}

void ChessClock::Stop() {
  Charge();
  running_.reset();
}

double ChessClock::Left(bool white) const {
  const double left = left_[white ? 1 : 0];
  if (running_ != white) return left;
  return std::max(0.0, left - std::max(0.0, now_() - runningSince_));
}

std::optional<bool> ChessClock::Flagged() const {
  if (running_ && Left(*running_) <= 0) return running_;
  return std::nullopt;
}

std::optional<double> ChessClock::UntilFlag() const {
  if (!running_) return std::nullopt;
  return Left(*running_);
}

void ChessClock::MoveCompleted(std::size_t ply, bool whiteMoved) {
  if (!On() || ply == 0) return;
  Stop();
  // With plies 0..4 kept, completing ply 3 cuts the list to 0..2, reloads ply 2's times and
  // appends the new ply 3.
  if (ply < history_.size()) {
    // A move from an earlier position: its times come back, and the later line is gone.
    history_.resize(ply);
    left_[1] = history_.back().WhiteMs;
    left_[0] = history_.back().BlackMs;
  } else if (ply > history_.size()) {
    // Plies the clock never saw (a game set up without it) keep the last times.
    history_.resize(ply, history_.back());
  }
  double& mover = left_[whiteMoved ? 1 : 0];
  // The increment is added after Stop has charged the move: 5000 ms less 3000 used plus 2000 gives
  // 4000.
  mover = std::min<double>(mover + control_->IncrementMs, kMaxClockMs);
  history_.push_back(Now());
}

ClockTimes ChessClock::At(std::size_t ply) const {
  return history_[std::min(ply, history_.size() - 1)];
}

ClockTimes ChessClock::Now() const {
  return {static_cast<int>(std::lround(Left(true))), static_cast<int>(std::lround(Left(false)))};
}
