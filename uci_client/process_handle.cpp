#include "uci_client/process_handle.h"

#include <sys/syscall.h>
#include <unistd.h>

// Through syscall: the C library's own pidfd wrappers are not declared for C++ everywhere.

bool ProcessHandle::Open(pid_t pid) {
  Close();
  if (pid > 0) fd_ = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  return fd_ >= 0;
}

bool ProcessHandle::Kill(int signal) const {
  return fd_ >= 0 && syscall(SYS_pidfd_send_signal, fd_, signal, nullptr, 0) == 0;
}

void ProcessHandle::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}
