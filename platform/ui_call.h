// TUiCall: the synchronous call of a worker thread onto the user-interface thread, cancellable.
//
// Contract:
// - Create it on the user-interface thread (the thread of its QObject); Cancel, ServeUntil and
//   Running are for that thread only. Call is for any other thread: it queues the call with a
//   caller's tag, wakes the user-interface thread and blocks until the call has run there (Ran),
//   until the user-interface thread rejected it in ServeUntil (Rejected, the call not run), or
//   until Cancel (Cancelled, the call not run). After Cancel every Call returns Cancelled at once.
// - The request and its completion pass under a std::mutex with a condition variable; the posted
//   event that wakes the user-interface thread carries no data, and the user-interface thread
//   made it itself (a spare, handed over under the mutex). So everything the call and the event
//   touch is ordered by that mutex, which a thread sanitizer sees (it does not see Qt's locks).
// - Calls run in the order they were made, whenever the user-interface thread processes events
//   (also in a nested processEvents); one posted event runs every call waiting at that time.
// - ServeUntil waits on the user-interface thread without dispatching any event: it serves the
//   queue itself, running or rejecting each call by its tag, until its condition holds. The
//   condition is checked first and after every call served; between calls the thread sleeps on
//   the condition variable (it never spins), so the condition must become true through a served
//   call or hold already.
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
  enum class Result { Ran, Rejected, Cancelled };

  explicit TUiCall(QObject* parent = nullptr);
  ~TUiCall() override;

  Result Call(const std::function<void()>& call, int tag = 0);
  void Cancel();
  // Serves queued calls until done() holds: a call whose tag run() accepts runs here, any other
  // is rejected. Returns at once after Cancel.
  void ServeUntil(const std::function<bool()>& done, const std::function<bool(int tag)>& run);
  // Whether a call is running now (on the user-interface thread, inside it).
  bool Running() const { return running_ > 0; }

 protected:
  bool event(QEvent* event) override;

 private:
  struct Request {
    const std::function<void()>* call;
    int tag;
    Result result = Result::Cancelled;
    bool answered = false;
  };
  void RunQueue();
  // Takes the first queued request; null when the queue is empty or the calls are cancelled.
  Request* TakeNext();
  // Runs a taken request's call and answers its caller.
  void Run(Request* request);
  void Answer(Request* request, Result result);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Request*> queue_;
  bool cancelled_ = false;
  QEvent* spare_;    // the next wake-up event, made on the user-interface thread; null once posted
  int running_ = 0;  // user-interface thread only
};
