/*
 * Implements the time source with the steady clock, a real thread sleep and Qt's single-shot
 * timers, shared as one process-wide object.
 */
#include "platform/time_source.h"

#include <chrono>
#include <thread>
#include <utility>

#include <QTimer>

namespace {

class TSystemTime final : public TTimeSource {
 public:
  double Now() const override {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // A floating-point duration keeps the fraction: 1.5 ms reads as 1.5, not 1.
    return std::chrono::duration<double, std::milli>(now).count();
  }
  void SleepFor(double milliseconds) override {
    if (milliseconds > 0)
      std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(milliseconds));
  }
  void After(int milliseconds, QObject* context, std::function<void()> action) override {
    QTimer::singleShot(milliseconds, context, std::move(action));
  }
};

}  // namespace

TTimeSource& SystemTime() {
  // Built on first use, so other statics may call this while they initialise.
  static TSystemTime clock;
  return clock;
}
