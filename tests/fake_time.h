// A clock the test owns, for code that takes a TTimeSource: it stands still until the test
// advances it or the code sleeps on it, and a sleep moves it on at once, without sleeping. The
// actions of After run when Advance passes their time, in the order they fall due.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include <QObject>
#include <QPointer>

#include "platform/time_source.h"

class FakeTime final : public TTimeSource {
 public:
  double Now() const override { return now_; }
  void SleepFor(double milliseconds) override {
    if (milliseconds > 0) now_ += milliseconds;
  }
  void After(int milliseconds, QObject* context, std::function<void()> action) override {
    timers_.push_back({now_ + std::max(milliseconds, 0), context, std::move(action)});
  }

  // Moves the clock on, running each action whose time comes, with the clock at that time.
  void Advance(double milliseconds) {
    const double end = now_ + milliseconds;
    for (;;) {
      const auto due = std::min_element(timers_.begin(), timers_.end(),
                                        [](const Timer& a, const Timer& b) { return a.at < b.at; });
      if (due == timers_.end() || due->at > end) break;
      Timer timer = std::move(*due);
      timers_.erase(due);
      now_ = std::max(now_, timer.at);
      if (timer.context) timer.action();
    }
    now_ = end;
  }
  // Actions waiting for their time.
  int Waiting() const { return static_cast<int>(timers_.size()); }

 private:
  struct Timer {
    double at;
    QPointer<QObject> context;
    std::function<void()> action;
  };
  double now_ = 1000;  // any origin: the code must only take differences
  std::vector<Timer> timers_;
};
