// The UCI engine client: how its child is started and ended, and how the protocol is spoken,
// against the fake engine (which misbehaves on request) and, where installed, Debian's stockfish.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "uci_client/uci_engine.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Bounds that only end a failing test: a stalled engine costs this, an answer comes far sooner.
UciLimits Limits() { return {.Answer = 2000ms, .Grace = 200ms}; }

// Whether `pid` is no longer a child of ours waiting to be reaped.
bool Reaped(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) < 0 && errno == ECHILD; }

// Whether the process `pid` has ended: gone, or a zombie left for another parent to reap.
bool Ended(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(stat, text)) return true;
  const std::size_t close = text.rfind(')');
  return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
}

// Waits, with a generous bound, until `done` holds.
template <typename F>
bool WaitFor(F&& done) {
  const auto until = std::chrono::steady_clock::now() + 30s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

TEST(UciChild, IsEndedByQuitThenSigtermThenSigkillAndAlwaysReaped) {
  const std::pair<const char*, ChildProcess::Ending> cases[] = {
      {"", ChildProcess::Ending::Quit},
      {"stubborn", ChildProcess::Ending::Terminated},
      {"deaf", ChildProcess::Ending::Killed},
  };
  for (const auto& [mode, ending] : cases) {
    UciEngine engine("fake", Limits());
    engine.Start({BRENVIK_FAKE_ENGINE, mode}, {});
    const pid_t pid = engine.Pid();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(engine.Quit(), ending) << mode;
    EXPECT_TRUE(Reaped(pid)) << mode;
    EXPECT_EQ(engine.Pid(), -1);
  }
  // The destructor ends and reaps it as well.
  pid_t pid = -1;
  {
    UciEngine engine("fake", Limits());
    engine.Start({BRENVIK_FAKE_ENGINE, "deaf"}, {});
    pid = engine.Pid();
  }
  EXPECT_TRUE(Reaped(pid));
}

TEST(UciChild, RunsTheProgramWithoutAShell) {
  // Through a shell, the ';' would end the command and run the next one.
  ChildProcess child;
  const std::string marker = testing::TempDir() + "uci-client-shell-marker";
  std::remove(marker.c_str());
  child.Start({"/bin/echo", "x; touch " + marker});
  EXPECT_EQ(child.ReadLine(std::chrono::steady_clock::now() + 30s), "x; touch " + marker);
  child.Stop();
  EXPECT_FALSE(std::ifstream(marker).good());
  EXPECT_THROW(child.Start({"/no/such/engine"}), std::runtime_error);
  EXPECT_THROW(child.Start({"/dev/null"}), std::runtime_error);  // not executable
}

TEST(UciChild, KeepsTheEnginesStandardErrorOutOfOurs) {
  testing::internal::CaptureStderr();
  {
    // "noisy" writes to its standard error before each answer, so the handshake's end means its
    // complaints were written; "mute" answers only there, so its handshake fails.
    UciEngine noisy("noisy", Limits());
    noisy.Start({BRENVIK_FAKE_ENGINE, "noisy"}, {});
    EXPECT_THAT(noisy.Search("position startpos", "depth 1"), testing::StartsWith("bestmove "));
    UciEngine mute("mute", {.Answer = 300ms, .Grace = 200ms});
    EXPECT_THAT([&] { mute.Start({BRENVIK_FAKE_ENGINE, "mute"}, {}); },
                testing::ThrowsMessage<UciError>(HasSubstr("engine 'mute' gave no 'uciok'")));
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(UciChild, DiesWithTheProcessThatStartedIt) {
  // A go-between starts a deaf engine (it ignores the end of its input and SIGTERM), reports its
  // pid and is killed: only the parent-death signal can end the engine.
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t between = fork();
  if (between == 0) {
    close(report[0]);
    UciEngine engine("deaf", Limits());
    engine.Start({BRENVIK_FAKE_ENGINE, "deaf"}, {});
    const pid_t pid = engine.Pid();
    [[maybe_unused]] const ssize_t n = write(report[1], &pid, sizeof pid);
    while (true) pause();
  }
  close(report[1]);
  pid_t engine = -1;
  ASSERT_EQ(read(report[0], &engine, sizeof engine), static_cast<ssize_t>(sizeof engine));
  close(report[0]);
  ASSERT_FALSE(Ended(engine));
  kill(between, SIGKILL);
  waitpid(between, nullptr, 0);
  EXPECT_TRUE(WaitFor([&] { return Ended(engine); }));
}


TEST(UciEngine, CutsOffAnEngineThatFloodsItsOutput) {
  // The answer timeout is far away: the bound on what is read must end these first.
  const std::pair<const char*, const char*> cases[] = {
      {"flood", "engine '" BRENVIK_FAKE_ENGINE "' sent a line longer than 65536 bytes"},
      {"floodlines", "engine 'fake' sent more than 1048576 bytes without 'bestmove'"},
  };
  for (const auto& [mode, error] : cases) {
    UciEngine engine("fake", {.Answer = 60s, .Grace = 200ms});
    engine.Start({BRENVIK_FAKE_ENGINE, mode}, {});
    EXPECT_THAT([&] { engine.Search("position startpos", "depth 1"); },
                testing::ThrowsMessage<UciError>(HasSubstr(error)));
    const pid_t pid = engine.Pid();
    engine.Quit();
    EXPECT_TRUE(Reaped(pid));
  }
}

}  // namespace
