// The cancellable synchronous call onto the user-interface thread: calls run there, in order,
// with the data they hand over ordered by the call itself (clean under the thread sanitizer,
// without suppressions); Cancel releases a waiting caller without running its call.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/ui_call.h"

namespace {

TEST(UiCall, ManyCallsRunOnTheUserInterfaceThreadInOrder) {
  constexpr int kCalls = 200;
  TUiCall calls;
  std::vector<int> handedIn;   // written by the worker, read in the call
  std::vector<int> handedOut;  // written in the call, read by the worker
  int ran = 0;
  bool allOnUiThread = true;
  bool runningInside = true;
  bool finished = false;
  bool workerSawEveryResult = true;
  std::thread worker([&] {
    for (int i = 0; i < kCalls; ++i) {
      handedIn.push_back(i);
      int result = -1;
      const bool done = calls.Call([&] {
        allOnUiThread &= QThread::currentThread() == QCoreApplication::instance()->thread();
        runningInside &= calls.Running();
        result = handedIn.back() * 2;
        handedOut.push_back(result);
        ++ran;
      });
      workerSawEveryResult &= done && result == 2 * i && handedOut.back() == result;
    }
    calls.Call([&] { finished = true; });
  });
  // Every call's event wakes the loop; the last call says the worker is done.
  while (!finished) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  worker.join();
  EXPECT_EQ(ran, kCalls);
  EXPECT_TRUE(allOnUiThread);
  EXPECT_TRUE(runningInside);
  EXPECT_FALSE(calls.Running());
  EXPECT_TRUE(workerSawEveryResult);
}

TEST(UiCall, CancelReleasesAWaitingCallerWithoutRunningItsCall) {
  TUiCall calls;
  std::atomic<bool> calling{false};
  std::atomic<int> results{0};  // +1 per Call that returned false
  bool ran = false;
  std::thread worker([&] {
    calling = true;
    if (!calls.Call([&] { ran = true; })) ++results;
    if (!calls.Call([&] { ran = true; })) ++results;  // after Cancel: refused at once
  });
  while (!calling) std::this_thread::yield();
  calls.Cancel();  // the worker is waiting, or about to call: either way it is let go
  worker.join();
  QCoreApplication::processEvents();  // a posted wake-up finds nothing to run
  EXPECT_EQ(results, 2);
  EXPECT_FALSE(ran);
}

}  // namespace
