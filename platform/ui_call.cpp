#include "platform/ui_call.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

QEvent::Type CallEventType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

}  // namespace

TUiCall::TUiCall(QObject* parent) : QObject(parent), spare_(new QEvent(CallEventType())) {}

TUiCall::~TUiCall() {
  Cancel();
  // A posted event belongs to Qt, which drops it with this object; the spare is still ours.
  delete spare_;
}

TUiCall::Result TUiCall::Call(const std::function<void()>& call, int tag) {
  Request request{&call, tag};
  std::unique_lock lock(mutex_);
  if (cancelled_) return Result::Cancelled;
  queue_.push_back(&request);
  // Without a spare an event is already on its way, and it runs the whole queue.
  if (spare_) QCoreApplication::postEvent(this, std::exchange(spare_, nullptr));
  // Also wakes a user-interface thread waiting in ServeUntil.
  changed_.notify_all();
  changed_.wait(lock, [&] { return request.answered || cancelled_; });
  return request.answered ? request.result : Result::Cancelled;
}

void TUiCall::Cancel() {
  {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    queue_.clear();
  }
  changed_.notify_all();
}

void TUiCall::ServeUntil(const std::function<bool()>& done, const std::function<bool(int)>& run) {
  while (!done()) {
    Request* request;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return !queue_.empty() || cancelled_; });
      if (cancelled_) return;
      request = queue_.front();
      queue_.pop_front();
    }
    if (run(request->tag))
      Run(request);
    else
      Answer(request, Result::Rejected);
  }
}

bool TUiCall::event(QEvent* event) {
  if (event->type() != CallEventType()) return QObject::event(event);
  {
    // The event being handled was the spare; a call made from now on posts the next one.
    std::lock_guard lock(mutex_);
    spare_ = new QEvent(CallEventType());
  }
  RunQueue();
  return true;
}

void TUiCall::RunQueue() {
  while (Request* request = TakeNext()) Run(request);
}

TUiCall::Request* TUiCall::TakeNext() {
  std::lock_guard lock(mutex_);
  if (queue_.empty()) return nullptr;
  Request* request = queue_.front();
  queue_.pop_front();
  return request;
}

void TUiCall::Run(Request* request) {
  ++running_;
  (*request->call)();
  --running_;
  Answer(request, Result::Ran);
}

void TUiCall::Answer(Request* request, Result result) {
  {
    std::lock_guard lock(mutex_);
    // A Cancel during the call has released the caller, whose request is gone with its stack.
    if (cancelled_) return;
    request->result = result;
    request->answered = true;
  }
  changed_.notify_all();
}
