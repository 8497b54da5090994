// Waiting for a state in the engine tests: with the event loop running (the engine's calls are
// served as they come), or blocked (no event is handled, so no call of the engine can run).
// Both give up after a minute, so a fault fails the test instead of hanging it.
#pragma once

#include <QTest>

#include <chrono>
#include <functional>
#include <thread>

inline bool WaitFor(const std::function<bool()>& condition, int milliseconds = 60000) {
  return QTest::qWaitFor(condition, milliseconds);
}

inline bool WaitBlocked(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
