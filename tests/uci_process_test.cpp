// The real brenvik-uci binary driven through pipes, as a GUI drives it.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program. It hands the test's own environment on to the
// child.
extern char** environ;

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

// One brenvik-uci process with its standard input and output on pipes. The destructor kills the
// process (by its own id) if it is still running, so no test leaves it behind.
class UciProcess {
 public:
  explicit UciProcess(std::vector<std::string> args = {}, bool captureErrors = false) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
    // Without captureErrors both descriptors stay -1, which the later checks take to mean that
    // standard error is not redirected.
    if (captureErrors && pipe(errors_) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (errors_[0] >= 0) posix_spawn_file_actions_adddup2(&actions, errors_[1], STDERR_FILENO);
    // Runs in the child after the dup2 actions, which still need these descriptors. If the child
    // kept a copy of in[1], it would hold its own input open and never see the end of it after
    // CloseInput.
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    args.insert(args.begin(), BRENVIK_UCI_BINARY);
    std::vector<char*> argv;
    // The pointers refer to the strings in args, so args must not change between here and the
    // spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up the child's ends. While it held out[1] itself, reading output_ would
    // never report the end of the output.
    close(in[0]);
    close(out[1]);
    if (errors_[1] >= 0) close(errors_[1]);
    input_ = in[1];
    output_ = out[0];
    // posix_spawn returns an error number and may leave pid_ unspecified on failure; -1 makes
    // Started() false and keeps the destructor from signalling.
    if (failed != 0) pid_ = -1;
  }

  ~UciProcess() {
    CloseInput();
    close(output_);
    if (errors_[0] >= 0) close(errors_[0]);
    // The test matters: kill with -1 would signal every process the user may signal. The waitpid
    // afterwards reaps the child, so no zombie remains.
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool Started() const { return pid_ > 0; }

  void Send(const std::string& line) {
    const std::string text = line + "\n";
    // A failed ASSERT leaves only this function, not the calling test, and it requires the return
    // type to be void.
    ASSERT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  void CloseInput() {
    if (input_ >= 0) close(input_);
    // Makes a second call harmless. The destructor calls this again, and by then the old number
    // could belong to another open file.
    input_ = -1;
  }

  // The lines written until one starts with `prefix` (that line included); all lines so far if
  // none comes within the timeout or the output ends.
  std::vector<std::string> ReadUntil(const std::string& prefix,
                                     std::chrono::milliseconds timeout = 20s) {
    std::vector<std::string> lines;
    // One fixed deadline for the whole call, so a process that keeps writing cannot extend it.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
      // Complete lines already buffered are used up before any waiting. If one read brings
      // "readyok\ninfo dep", the call for "readyok" returns and "info dep" stays in pending_ for
      // the next call.
      const std::size_t end = pending_.find('\n');
      if (end != std::string::npos) {
        lines.push_back(pending_.substr(0, end));
        pending_.erase(0, end + 1);
        if (lines.back().starts_with(prefix)) return lines;
        continue;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      pollfd p{output_, POLLIN, 0};
      if (left <= 0ms || poll(&p, 1, static_cast<int>(left.count())) <= 0) return lines;
      char buffer[4096];
      const ssize_t n = read(output_, buffer, sizeof buffer);
      // At the end of the output poll reports the pipe as ready and read gives 0. An unfinished
      // last line stays in pending_ and is not returned.
      if (n <= 0) return lines;
      pending_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  // The exit status, or -1 if the process has not ended within the timeout.
  int WaitForExit(std::chrono::milliseconds timeout = 20s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // The id is free for reuse once reaped, so the destructor must not signal it. Started() is
        // false from here on.
        pid_ = -1;
        // Death by a signal is reported as shells do it: SIGKILL, number 9, gives 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      // Lines are stored without their newline, so this prefix never matches and the call reads
      // until 10 ms pass or the output ends. What it reads is discarded: tests must read the lines
      // they need before waiting for the exit.
      ReadUntil("\n", 10ms);  // keep the pipe drained meanwhile
    }
    // pid_ is kept, so the destructor still kills the process.
    return -1;
  }

  // Everything written on standard error, once the process has ended (captureErrors only).
  std::string Errors() {
    std::string text;
    char buffer[4096];
    // Reads until the write end is closed, and would block while the process still runs. Without
    // captureErrors the read fails at once and the result is empty.
    for (ssize_t n; (n = read(errors_[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    return text;
  }

 private:
  int errors_[2] = {-1, -1};
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  // Bytes read from the process but not yet returned as lines; kept between calls of ReadUntil.
  std::string pending_;
};

TEST(UciProcess, PlaysAGuiSession) {
  UciProcess engine;
  ASSERT_TRUE(engine.Started());
  engine.Send("uci");
  EXPECT_THAT(engine.ReadUntil("uciok"), ElementsAre("id name Brenvik", StartsWith("id author "),
                                                     StartsWith("option name Level "), "uciok"));
  engine.Send("isready");
  EXPECT_THAT(engine.ReadUntil("readyok"), ElementsAre("readyok"));
  engine.Send("ucinewgame");
  engine.Send("position startpos moves e2e4 e7e5");
  engine.Send("go depth 3");
  const auto searched = engine.ReadUntil("bestmove");
  // One info line for each of the depths 1 to 3, then the answer.
  ASSERT_EQ(searched.size(), 4u);
  EXPECT_THAT(searched[2], StartsWith("info depth 3 score cp "));
  EXPECT_THAT(searched[3], testing::MatchesRegex("bestmove [a-h][1-8][a-h][1-8]"));

  // While an infinite search runs, isready is answered and nothing else ends it but stop.
  engine.Send("go infinite");
  engine.Send("isready");
  const auto thinking = engine.ReadUntil("readyok");
  EXPECT_THAT(thinking, testing::Not(testing::Contains(StartsWith("bestmove"))));
  EXPECT_THAT(thinking, testing::Contains("readyok"));
  engine.Send("stop");
  EXPECT_THAT(engine.ReadUntil("bestmove").back(), StartsWith("bestmove "));

  engine.Send("position startpos moves e2e4 e7e4");
  // ElementsAre also shows that the stopped search wrote nothing after its bestmove, since any
  // such line would come first here.
  EXPECT_THAT(engine.ReadUntil("info string"), ElementsAre(testing::HasSubstr("'e7e4'")));
  engine.Send("go wtime 300 btime 300");
  const auto timed = engine.ReadUntil("bestmove", 5s);
  // ReadUntil may return no lines on a timeout, and back() needs at least one.
  ASSERT_THAT(timed, testing::Not(testing::IsEmpty()));
  EXPECT_THAT(timed.back(), StartsWith("bestmove "));

  engine.Send("go infinite");
  engine.Send("quit");
  // Quitting during a search still produces its answer before the process ends.
  EXPECT_THAT(engine.ReadUntil("bestmove").back(), StartsWith("bestmove "));
  EXPECT_EQ(engine.WaitForExit(), 0);
}

TEST(UciProcess, AnswersAScriptToTheEndOfItsInput) {
  UciProcess engine;
  ASSERT_TRUE(engine.Started());
  for (const char* line :
       {"position startpos", "go depth 2", "position startpos moves d2d4", "go depth 2"}) {
    engine.Send(line);
  }
  // All four commands are sent without waiting for an answer. Only the input is closed; the output
  // stays readable, and both searches must still be answered in order.
  engine.CloseInput();
  EXPECT_EQ(engine.ReadUntil("bestmove").back(), "bestmove d2d4");
  EXPECT_EQ(engine.ReadUntil("bestmove").back(), "bestmove d7d5");
  EXPECT_EQ(engine.WaitForExit(), 0);
}

TEST(UciProcess, BenchesFromTheCommandLine) {
  UciProcess engine({"bench", "2"});
  ASSERT_TRUE(engine.Started());
  const auto lines = engine.ReadUntil("Nodes/second");
  // Guards the iterator arithmetic below, which needs three lines to step back over.
  ASSERT_GE(lines.size(), 3u);
  const std::vector<std::string> closing(lines.end() - 3, lines.end());
  EXPECT_THAT(closing[0], testing::MatchesRegex("Total time \\(ms\\) : [0-9]+"));
  // At least one node is required, while the time may be 0 on a fast machine.
  EXPECT_THAT(closing[1], testing::MatchesRegex("Nodes searched  : [1-9][0-9]*"));
  EXPECT_THAT(closing[2], testing::MatchesRegex("Nodes/second    : [0-9]+"));
  EXPECT_EQ(engine.WaitForExit(), 0);
}

TEST(UciProcess, ObeysTheLevelAndTheGoLimits) {
  UciProcess engine;
  ASSERT_TRUE(engine.Started());
  engine.Send("uci");
  EXPECT_THAT(engine.ReadUntil("uciok"), testing::Contains(StartsWith("option name Level ")));
  engine.Send("setoption name Level value MASTER");
  engine.Send("position startpos moves e2e4 e7e5");
  engine.Send("go wtime 60000 btime 60000");
  const auto master = engine.ReadUntil("bestmove");
  ASSERT_GE(master.size(), 2u);
  // The line before bestmove belongs to the deepest finished iteration. A minute on the clock sets
  // no depth, so it is the level that ends the search at 5.
  EXPECT_THAT(master[master.size() - 2], StartsWith("info depth 5 "));

  engine.Send("setoption name Level value none");
  engine.Send("go depth 3 searchmoves a2a3 h2h3");
  const auto listed = engine.ReadUntil("bestmove");
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_THAT(listed.back(), testing::AnyOf("bestmove a2a3", "bestmove h2h3"));

  engine.Send("position fen r5k1/5ppp/8/8/8/8/3R1PPP/3R2K1 w - - 0 1");
  // The node limit bounds the search should the mate not be found.
  engine.Send("go mate 2 nodes 100000");
  EXPECT_THAT(engine.ReadUntil("bestmove"), testing::Contains(testing::HasSubstr("score mate 2")));
  engine.Send("quit");
  EXPECT_EQ(engine.WaitForExit(), 0);
}

TEST(UciProcess, AnswersItsCommandLineAsATerminalProgram) {
  for (const char* help : {"--help", "-h"}) {
    UciProcess engine({help}, true);
    // The match covers the whole list, so the usage text must be the very first line on standard
    // output.
    EXPECT_THAT(engine.ReadUntil("Usage"), ElementsAre(StartsWith("Usage: brenvik-uci "))) << help;
    EXPECT_EQ(engine.WaitForExit(), 0) << help;
    EXPECT_EQ(engine.Errors(), "") << help;
  }
  UciProcess version({"--version"}, true);
  EXPECT_THAT(version.ReadUntil("brenvik-uci"), ElementsAre(StartsWith("brenvik-uci ")));
  EXPECT_EQ(version.WaitForExit(), 0);

  const std::pair<std::vector<std::string>, const char*> bad[] = {
      {{"bench", "abc"}, "bench depth 'abc' is not a whole number"},
      {{"bench", "99"}, "bench depth 99 is out of range 1..8"},
      {{"bench", "2", "3"}, "bench takes at most one depth"},
      {{"flip"}, "unknown argument 'flip'"},
  };
  for (const auto& [args, why] : bad) {
    UciProcess engine(args, true);
    // An empty prefix matches any line, so a single line on standard output would be returned and
    // fail the check.
    EXPECT_THAT(engine.ReadUntil(""), testing::IsEmpty()) << why;  // nothing until the end
    EXPECT_NE(engine.WaitForExit(), 0) << why;
    const std::string errors = engine.Errors();
    EXPECT_THAT(errors, testing::HasSubstr(why));
    // The complaint is exactly one line, with no usage text after it.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  }
}

}  // namespace
