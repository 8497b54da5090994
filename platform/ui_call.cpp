#include "platform/ui_call.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

QEvent::Type CallEventType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

}  // namespace

TUiCall::TUiCall(QObject* parent) : QObject(parent) {}

TUiCall::~TUiCall() {
  Cancel();
}

bool TUiCall::Call(const std::function<void()>& call) {
  Request request{&call};
  std::unique_lock lock(mutex_);
  if (cancelled_) return false;
  queue_.push_back(&request);
  // Posting is thread-safe; the event only says "look at the queue".
  QCoreApplication::postEvent(this, new QEvent(CallEventType()));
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
  RunNext();
  return true;
}

void TUiCall::RunNext() {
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
