// PostFromThread: queues a call to run on a QObject's thread, from a thread of our own
// (std::thread), with the call's captured data handed over in a way the thread sanitizer sees.
//
// Contract:
// - The call runs later on the receiver's thread, from its event loop, like a queued
//   QMetaObject::invokeMethod; Qt drops it with the receiver if the receiver is destroyed first.
// - Posting and the start of the call both take one process-wide mutex, the post holding it while
//   the call is stored: whatever the posting thread wrote before posting happens-before the call.
//   Qt's own event queue gives that order too, but it locks inside Qt's libraries, which are not
//   built with the sanitizer, so a sanitizer build would report the captured data as a race.
// - Never blocks beyond the mutex's short holds; safe from any thread, the receiver's included.
#pragma once

#include <mutex>
#include <utility>

#include <QMetaObject>
#include <QObject>

inline std::mutex& ThreadHandoverMutex() {
  static std::mutex handover;
  return handover;
}

template <typename Call>
void PostFromThread(QObject* receiver, Call&& call) {
  const std::lock_guard lock(ThreadHandoverMutex());
  QMetaObject::invokeMethod(
      receiver,
      [call = std::forward<Call>(call)]() mutable {
        { const std::lock_guard taken(ThreadHandoverMutex()); }
        call();
      },
      Qt::QueuedConnection);
}
