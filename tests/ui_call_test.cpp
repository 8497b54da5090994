// The cancellable synchronous call onto the user-interface thread: calls run there, in order,
// with the data they hand over ordered by the call itself (clean under the thread sanitizer,
// without suppressions); Cancel releases a waiting caller without running its call.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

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
      const TUiCall::Result done = calls.Call([&] {
        allOnUiThread &= QThread::currentThread() == QCoreApplication::instance()->thread();
        runningInside &= calls.Running();
        result = handedIn.back() * 2;
        handedOut.push_back(result);
        ++ran;
      });
      workerSawEveryResult &=
          done == TUiCall::Result::Ran && result == 2 * i && handedOut.back() == result;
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
    if (calls.Call([&] { ran = true; }) == TUiCall::Result::Cancelled) ++results;
    // After Cancel: refused at once.
    if (calls.Call([&] { ran = true; }) == TUiCall::Result::Cancelled) ++results;
  });
  while (!calling) std::this_thread::yield();
  calls.Cancel();  // the worker is waiting, or about to call: either way it is let go
  worker.join();
  QCoreApplication::processEvents();  // a posted wake-up finds nothing to run
  EXPECT_EQ(results, 2);
  EXPECT_FALSE(ran);
}

// ServeUntil waits on the user-interface thread without dispatching anything: it runs the calls
// whose tag it accepts, rejects the others (their callers learn so), and returns once its
// condition holds, with a timer that was due all the while still waiting.
TEST(UiCall, ServeUntilRunsOrRejectsByTagAndDispatchesNoEvent) {
  constexpr int kDrop = 1;
  constexpr int kRun = 2;
  TUiCall calls;
  bool timerFired = false;
  QTimer::singleShot(0, [&] { timerFired = true; });
  bool droppedRan = false;
  bool finished = false;
  TUiCall::Result dropped = TUiCall::Result::Ran;
  TUiCall::Result run = TUiCall::Result::Cancelled;
  std::thread worker([&] {
    dropped = calls.Call([&] { droppedRan = true; }, kDrop);
    run = calls.Call([&] { finished = true; }, kRun);
  });
  calls.ServeUntil([&] { return finished; }, [](int tag) { return tag == kRun; });
  worker.join();
  EXPECT_FALSE(timerFired);
  EXPECT_FALSE(droppedRan);
  EXPECT_EQ(dropped, TUiCall::Result::Rejected);
  EXPECT_EQ(run, TUiCall::Result::Ran);
  // The wake-up event posted by the first call finds nothing left to run.
  QCoreApplication::processEvents();
  EXPECT_TRUE(timerFired);
}

}  // namespace
