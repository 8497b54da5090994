// A hold on one child process that outlives its process id: a signal sent through it reaches that
// process or no one, even after the child has been reaped and its id given to another process.
// The game's workers kill an engine from another thread with it, while their own thread may be
// reaping the same child.
//
// Contract:
// - Open takes hold of a process that exists (a child not yet reaped) and returns whether it
//   could; a handle already open is closed first. Kill sends the signal and returns whether it
//   was delivered: false when the handle is closed or the process has ended. Close lets go.
// - Not thread-safe: callers guard a handle shared between threads with their own mutex.
#pragma once

#include <signal.h>
#include <sys/types.h>

class ProcessHandle {
 public:
  ProcessHandle() = default;
  ~ProcessHandle() { Close(); }
  ProcessHandle(const ProcessHandle&) = delete;
  ProcessHandle& operator=(const ProcessHandle&) = delete;

  bool Open(pid_t pid);
  bool Kill(int signal = SIGKILL) const;
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

 private:
  int fd_ = -1;  // the process's pidfd
};
