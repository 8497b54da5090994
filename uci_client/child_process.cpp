#include "uci_client/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The path exec should run: argv[0] itself when it holds a slash, else the first executable file
// of that name in PATH. Looked up here because the child, forked from a threaded process, may only
// make async-signal-safe calls before exec.
std::string ResolveProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t at = 0;
  while (at <= dirs.size()) {
    std::size_t end = dirs.find(':', at);
    if (end == std::string::npos) end = dirs.size();
    const std::string dir = end > at ? dirs.substr(at, end - at) : ".";
    const std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    at = end + 1;
  }
  return name;
}

void CloseIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

void ChildProcess::Start(const std::vector<std::string>& argv) {
  static std::once_flag ignoreSigpipe;
  std::call_once(ignoreSigpipe, [] { signal(SIGPIPE, SIG_IGN); });
  Stop();
  program_ = argv.at(0);
  const std::string path = ResolveProgram(program_);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  // toChild, fromChild: the two pipes; report: closed by a successful exec, else carries errno.
  int toChild[2], fromChild[2], report[2];
  const int silence = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (silence < 0 || pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0 ||
      pipe2(report, O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot start engine '" + program_ + "': no pipes");
  }
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) {
    // Die with the parent; if it has already gone, the signal would never come.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    dup2(silence, STDERR_FILENO);
    execv(path.c_str(), args.data());
    const int error = errno;
    [[maybe_unused]] const ssize_t written = write(report[1], &error, sizeof error);
    _exit(127);
  }
  close(toChild[0]);
  close(fromChild[1]);
  close(report[1]);
  close(silence);
  input_ = toChild[1];
  output_ = fromChild[0];
  int error = 0;
  const ssize_t got = pid_ > 0 ? read(report[0], &error, sizeof error) : -1;
  close(report[0]);
  if (pid_ < 0 || got > 0) {
    const std::string why = pid_ < 0 ? "fork failed" : std::strerror(error);
    Stop();
    throw std::runtime_error("cannot start engine '" + program_ + "': " + why);
  }
}

void ChildProcess::WriteLine(const std::string& line) {
  const std::string text = line + "\n";
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(input_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("engine '" + program_ + "' " + ExitText());
    done += static_cast<std::size_t>(n);
  }
}

std::optional<std::string> ChildProcess::ReadLine(Clock::time_point deadline) {
  while (true) {
    const std::size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    // Compared before subtracting: a deadline far in the past (time_point::min) would overflow.
    const auto now = Clock::now();
    const auto left = deadline > now ? std::chrono::ceil<std::chrono::milliseconds>(deadline - now)
                                     : std::chrono::milliseconds(0);
    pollfd p{output_, POLLIN, 0};
    // A deadline already past still looks once at what has come.
    const int ready = poll(&p, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 1 << 30)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    if (pending_.size() > maxLine_) {
      throw std::runtime_error("engine '" + program_ + "' sent a line longer than " +
                               std::to_string(maxLine_) + " bytes");
    }
    char buffer[4096];
    const ssize_t n = read(output_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("engine '" + program_ + "' " + ExitText());
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
}

// Why the child stopped talking: its exit, once it has ended, else the closed pipe.
std::string ChildProcess::ExitText() {
  int status = 0;
  const auto deadline = Clock::now() + grace_;
  while (pid_ > 0 && Clock::now() < deadline) {
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      if (WIFSIGNALED(status)) return "died (signal " + std::to_string(WTERMSIG(status)) + ")";
      return "exited (status " + std::to_string(WEXITSTATUS(status)) + ")";
    }
    std::this_thread::sleep_for(5ms);
  }
  return "closed its pipe";
}

// Whether the child ended (and was reaped) within `wait`.
bool ChildProcess::AwaitEnd(Clock::duration wait) {
  const auto deadline = Clock::now() + wait;
  while (true) {
    const pid_t got = waitpid(pid_, nullptr, WNOHANG);
    if (got == pid_ || (got < 0 && errno != EINTR)) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
}

ChildProcess::Ending ChildProcess::Stop() {
  Ending ending = Ending::NotRunning;
  if (pid_ > 0) {
    if (input_ >= 0) {
      const char quit[] = "quit\n";
      [[maybe_unused]] const ssize_t n = write(input_, quit, sizeof quit - 1);
    }
    CloseIfOpen(input_);
    ending = Ending::Quit;
    if (!AwaitEnd(grace_)) {
      ending = Ending::Terminated;
      kill(pid_, SIGTERM);
      if (!AwaitEnd(grace_)) {
        ending = Ending::Killed;
        kill(pid_, SIGKILL);
        while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
      }
    }
    pid_ = -1;
  }
  CloseIfOpen(input_);
  CloseIfOpen(output_);
  pending_.clear();
  return ending;
}
