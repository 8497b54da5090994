// TTimeSource: the clock that timed behaviour reads, its sleep and its one-shot timers, so that
// a test can own the time instead of racing the wall clock.
//
// Contract:
// - Now() is milliseconds of a monotonic clock from an arbitrary origin, with fractions; it never
//   goes back.
// - SleepFor(ms) blocks the calling thread for ms milliseconds of that clock (no event is
//   handled meanwhile); nothing happens for ms <= 0.
// - After(ms, context, action) runs action once on context's thread when ms milliseconds of
//   that clock have passed, from its event loop; it is dropped with context.
// - SystemTime() is the steady clock of the machine with Qt's timers: what the program uses.
//   A source handed to an object must outlive it.
#pragma once

#include <functional>

class QObject;

class TTimeSource {
 public:
  virtual ~TTimeSource() = default;
  virtual double Now() const = 0;
  virtual void SleepFor(double milliseconds) = 0;
  virtual void After(int milliseconds, QObject* context, std::function<void()> action) = 0;
};

TTimeSource& SystemTime();
