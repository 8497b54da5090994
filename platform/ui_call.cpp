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

bool TUiCall::Call(const std::function<void()>& call) {
  Request request{&call};
  std::unique_lock lock(mutex_);
  if (cancelled_) return false;
  queue_.push_back(&request);
  // Without a spare an event is already on its way, and it runs the whole queue.
  if (spare_) QCoreApplication::postEvent(this, std::exchange(spare_, nullptr));
  finished_.wait(lock, [&] { return request.done || cancelled_; });
  return request.done;
}

void TUiCall::Cancel() {
  {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    queue_.clear();
  }
  finished_.notify_all();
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
  for (;;) {
    Request* request;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty()) return;
      request = queue_.front();
      queue_.pop_front();
    }
    ++running_;
    (*request->call)();
    --running_;
    {
      std::lock_guard lock(mutex_);
      // A Cancel during the call has released the caller, whose request is gone with its stack.
      if (cancelled_) return;
      request->done = true;
    }
    finished_.notify_all();
  }
}
