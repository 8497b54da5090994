// A program run as a child process with its standard input and output on pipes, spoken to one line
// at a time: the way a UCI engine is spoken to (by brenvik-match and the game).
//
// Contract:
// - Start runs argv[0] (a path, or a name looked up in PATH) with the given arguments directly,
//   with fork and exec and no shell. It throws std::runtime_error naming the program when it
//   cannot be started (not found, not executable).
// - The child's standard error goes to /dev/null: an engine's complaints never mix into ours.
// - The child is told to die (SIGKILL) when the thread that started it ends (prctl's parent-death
//   signal follows the starting thread, not the process): start it on a thread that outlives it.
// - The first Start makes the whole process ignore SIGPIPE, so that writing to a child that has
//   died is a reported error rather than the end of the caller.
// - WriteLine and ReadLine throw std::runtime_error when the child has gone (its exit status in
//   the text). ReadLine returns nothing when no whole line arrives before the deadline (a deadline
//   already past only looks at what has come, without waiting); it keeps
//   at most maxLine bytes of a line unread and throws when a line grows longer (an engine that
//   floods without an end of line is cut off, not followed into memory).
// - The destructor (or Stop) ends the child: it sends "quit" and closes its input, gives it the
//   grace time to end, then sends SIGTERM, gives it the grace time again, then SIGKILL; the
//   child is always reaped, and Stop never takes much longer than twice the grace time.
// - One object is used by one thread at a time.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

class ChildProcess {
 public:
  using Clock = std::chrono::steady_clock;
  // How a child was ended by Stop.
  enum class Ending { NotRunning, Quit, Terminated, Killed };

  explicit ChildProcess(std::chrono::milliseconds grace = std::chrono::milliseconds(300),
                        std::size_t maxLine = 64 * 1024)
      : grace_(grace), maxLine_(maxLine) {}
  ~ChildProcess() { Stop(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void Start(const std::vector<std::string>& argv);
  void WriteLine(const std::string& line);
  std::optional<std::string> ReadLine(Clock::time_point deadline);
  Ending Stop();
  // The running child's process id, or -1.
  pid_t Pid() const { return pid_; }

 private:
  std::string ExitText();
  bool AwaitEnd(Clock::duration wait);

  std::chrono::milliseconds grace_;
  std::size_t maxLine_;
  pid_t pid_ = -1;
  int input_ = -1;   // the child's standard input, written here
  int output_ = -1;  // the child's standard output, read here
  std::string program_;
  std::string pending_;  // read but not yet returned
};
