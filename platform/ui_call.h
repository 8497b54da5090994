// TUiCall: the synchronous call of a worker thread onto the user-interface thread, cancellable.
//
// Contract:
// - Create it on the user-interface thread (the thread of its QObject); Cancel and Running are
//   for that thread only. Call is for any other thread: it queues the call, wakes the
//   user-interface thread and blocks until the call has run there (true), or until Cancel (false,
//   the call not run). After Cancel every Call returns false at once.
// - The request and its completion pass under a std::mutex with a condition variable; the posted
//   event that wakes the user-interface thread carries no data, and the user-interface thread
//   made it itself (a spare, handed over under the mutex). So everything the call and the event
//   touch is ordered by that mutex, which a thread sanitizer sees (it does not see Qt's locks).
// - Calls run in the order they were made, whenever the user-interface thread processes events
//   (also in a nested processEvents); one posted event runs every call waiting at that time.
// - The destructor cancels. Callers must have left Call before the object goes (cancel, then
//   join the calling threads, then destroy it): a released caller still takes the mutex.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

#include <QObject>

class TUiCall : public QObject {
 public:
  explicit TUiCall(QObject* parent = nullptr);
  ~TUiCall() override;

  bool Call(const std::function<void()>& call);
  void Cancel();
  // Whether a call is running now (on the user-interface thread, inside it).
  bool Running() const { return running_ > 0; }

 protected:
  bool event(QEvent* event) override;

 private:
  struct Request {
    const std::function<void()>* call;
    bool done = false;
  };
  void RunQueue();

  std::mutex mutex_;
  std::condition_variable finished_;
  std::deque<Request*> queue_;
  bool cancelled_ = false;
  QEvent* spare_;    // the next wake-up event, made on the user-interface thread; null once posted
  int running_ = 0;  // user-interface thread only
};
