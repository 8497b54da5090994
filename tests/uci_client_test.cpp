// The UCI engine client: how its child is started and ended, and how the protocol is spoken,
// against the fake engine (which misbehaves on request) and, where installed, Debian's stockfish.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "uci_client/process_handle.h"
#include "uci_client/program_path.h"
#include "uci_client/uci_engine.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Bounds that only end a failing test: a stalled engine costs this, an answer comes far sooner.
UciLimits Limits() {
  return {.Handshake = 30s, .Answer = 30s, .Grace = 200ms};
}

// Whether `pid` is no longer a child of ours waiting to be reaped.
bool Reaped(pid_t pid) {
  return waitpid(pid, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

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
  // A grace that only a child ignoring quit or SIGTERM waits out: an obedient one (slow to exit
  // under a sanitizer on a loaded machine) ends well within it, as it asks.
  UciLimits limits = Limits();
  limits.Grace = 3s;
  for (const auto& [mode, ending] : cases) {
    UciEngine engine("fake", limits);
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
    EXPECT_THAT(noisy.Search("", {}, "depth 1"), testing::StartsWith("bestmove "));
    UciEngine mute("mute", {.Handshake = 300ms, .Grace = 200ms});
    EXPECT_THAT(
        [&] {
          mute.Start({BRENVIK_FAKE_ENGINE, "mute"}, {});
        },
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
    UciEngine engine("fake", {.Handshake = 30s, .Answer = 60s, .Grace = 200ms});
    engine.Start({BRENVIK_FAKE_ENGINE, mode}, {});
    EXPECT_THAT([&] { engine.Search("", {}, "depth 1"); },
                testing::ThrowsMessage<UciError>(HasSubstr(error)));
    const pid_t pid = engine.Pid();
    engine.Quit();
    EXPECT_TRUE(Reaped(pid));
  }
}

// Debian's stockfish, where it is installed: an independent reading of the same protocol.
std::string Stockfish() { return FindProgram("stockfish").value_or(""); }

// Whether a "bestmove" line plays a black piece in the opening: its move starts on rank 7 or 8.
bool MovesBlack(const std::string& answer) {
  return answer.size() > 10 && (answer[10] == '7' || answer[10] == '8');
}

// After 1. f3 e5 2. g4, given as a FEN and a move: black mates at once with Qh4.
const std::string kFoolsMate = "rnbqkbnr/pppp1ppp/8/4p3/8/5P2/PPPPP1PP/RNBQKBNR w KQkq - 0 2";

TEST(UciProtocol, ReadsOptionLines) {
  const std::pair<const char*, std::optional<UciOption>> cases[] = {
      {"option name Skill Level type spin default 20 min 0 max 20",
       UciOption{"Skill Level", "spin", "20", "0", "20", {}}},
      {"option name Debug Log File type string default ",
       UciOption{"Debug Log File", "string", "", "", "", {}}},
      {"option name Style type combo default Normal var Solid var Normal var Very Risky",
       UciOption{"Style", "combo", "Normal", "", "", {"Solid", "Normal", "Very Risky"}}},
      {"option name Clear Hash type button", UciOption{"Clear Hash", "button", "", "", "", {}}},
      {"option  name  Ponder  type check default false",
       UciOption{"Ponder", "check", "false", "", "", {}}},
      {"option name Nameless", std::nullopt},  // no type
      {"options name X type check", std::nullopt},
      {"info string option name X type check", std::nullopt},
  };
  for (const auto& [line, option] : cases) EXPECT_EQ(ParseUciOption(line), option) << line;
}

TEST(UciProtocol, WritesPositionsFromAFenAndTheMovesSince) {
  EXPECT_EQ(PositionCommand("", {}), "position startpos");
  EXPECT_EQ(PositionCommand("", {"e2e4", "e7e5"}), "position startpos moves e2e4 e7e5");
  EXPECT_EQ(PositionCommand(kFoolsMate, {}), "position fen " + kFoolsMate);
  EXPECT_EQ(PositionCommand(kFoolsMate, {"g2g4"}), "position fen " + kFoolsMate + " moves g2g4");
}

TEST(UciProtocol, WritesTheClocksOfAGameOnTime) {
  EXPECT_EQ(GoClockLimits({298'000, 300'000, 2000, 2000}),
            "wtime 298000 btime 300000 winc 2000 binc 2000");
  EXPECT_EQ(GoClockLimits({-20, 5, 0, 0}), "wtime 0 btime 5 winc 0 binc 0");
}

TEST(UciEngine, KeepsTheNameAndOptionsOfTheHandshake) {
  UciEngine fake("fake", Limits());
  fake.Start({BRENVIK_FAKE_ENGINE}, {{"Hash", "8"}});
  EXPECT_EQ(fake.Name(), "Fake Engine 1.0");
  ASSERT_EQ(fake.Options().size(), 5u);
  EXPECT_EQ(fake.Options()[0], (UciOption{"Hash", "spin", "16", "1", "1024", {}}));
  EXPECT_EQ(fake.Options()[3].Vars, (std::vector<std::string>{"Solid", "Normal", "Risky"}));
  ASSERT_NE(fake.FindOption("skill level"), nullptr);
  EXPECT_EQ(fake.FindOption("skill level")->Max, "20");
  EXPECT_EQ(fake.FindOption("UCI_Elo"), nullptr);

  const std::string stockfish = Stockfish();
  if (stockfish.empty()) GTEST_SKIP() << "stockfish is not installed";
  UciEngine real("stockfish", Limits());
  real.Start({stockfish}, {{"Threads", "1"}, {"Hash", "16"}});
  EXPECT_THAT(real.Name(), testing::StartsWith("Stockfish "));
  const UciOption* elo = real.FindOption("UCI_Elo");
  ASSERT_NE(elo, nullptr);
  EXPECT_EQ(elo->Type, "spin");
  EXPECT_LT(std::atoi(elo->Min.c_str()), std::atoi(elo->Max.c_str()));
  ASSERT_NE(real.FindOption("UCI_LimitStrength"), nullptr);
  EXPECT_EQ(real.FindOption("UCI_LimitStrength")->Type, "check");
}

TEST(UciEngine, SearchesAPositionGivenAsAFenAndTheMovesSince) {
  UciEngine fake("fake", Limits());
  fake.Start({BRENVIK_FAKE_ENGINE}, {});
  fake.NewGame();
  EXPECT_FALSE(MovesBlack(fake.Search("", {}, "depth 1")));
  EXPECT_TRUE(MovesBlack(fake.Search("", {"e2e4"}, "depth 1")));
  EXPECT_TRUE(MovesBlack(fake.Search(kFoolsMate, {"g2g4"}, "depth 1")));

  const std::string stockfish = Stockfish();
  if (stockfish.empty()) GTEST_SKIP() << "stockfish is not installed";
  UciEngine real("stockfish", Limits());
  real.Start({stockfish}, {{"Threads", "1"}, {"Hash", "16"}});
  real.NewGame();
  EXPECT_THAT(real.Search(kFoolsMate, {"g2g4"}, "depth 6"), testing::StartsWith("bestmove d8h4"));
}

// Polls as a user-interface thread would: only looking, until the answer is there.
std::string PollUntilAnswered(UciEngine& engine) {
  std::optional<std::string> answer;
  EXPECT_TRUE(WaitFor([&] { return (answer = engine.Poll()).has_value(); }));
  return answer.value_or("");
}

TEST(UciEngine, PollsWithoutWaitingAndDropsTheMoveOfAStoppedSearch) {
  std::vector<std::vector<std::string>> engines = {{BRENVIK_FAKE_ENGINE}};
  if (!Stockfish().empty()) engines.push_back({Stockfish()});
  for (const std::vector<std::string>& command : engines) {
    SCOPED_TRACE(command[0]);
    UciEngine engine("engine", Limits());
    engine.Start(command, {{"Threads", "1"}});
    engine.NewGame();
    // An infinite search answers only when stopped: looking finds nothing.
    engine.Go("", {}, "infinite");
    EXPECT_EQ(engine.Poll(), std::nullopt);
    EXPECT_TRUE(engine.Searching());
    // Stopped, its white move is dropped; the next search (held back until that move came,
    // without waiting here) answers for black.
    engine.Stop();
    EXPECT_FALSE(engine.Searching());
    engine.Go(kFoolsMate, {"g2g4"}, "depth 4");
    const std::string answer = PollUntilAnswered(engine);
    EXPECT_TRUE(MovesBlack(answer)) << command[0] << ": " << answer;
    EXPECT_FALSE(engine.Searching());
    // Stopped with no second search, the dropped move is read by a later poll or new game.
    engine.Go("", {}, "infinite");
    engine.Stop();
    EXPECT_EQ(engine.Poll(), std::nullopt);
    engine.NewGame();
    EXPECT_TRUE(MovesBlack(engine.Search("", {"e2e4"}, "depth 2"))) << command[0];
  }
}

TEST(UciEngine, ReportsEachFaultInOneLine) {
  struct Case {
    std::vector<std::string> command;
    const char* error;
  };
  const Case cases[] = {
      {{"/no/such/engine"}, "cannot start engine '/no/such/engine': No such file or directory"},
      {{BRENVIK_FAKE_ENGINE, "mute"}, "engine 'fake' gave no 'uciok' within 300 ms"},
      {{BRENVIK_FAKE_ENGINE, "stall"}, "engine 'fake' gave no 'bestmove' within 300 ms"},
      // It ignores "stop": the next search's answer never comes.
      {{BRENVIK_FAKE_ENGINE, "deaf"}, "engine 'fake' gave no 'bestmove' within 300 ms"},
      {{BRENVIK_FAKE_ENGINE, "die", "1"}, "exited (status 3)"},
  };
  for (const Case& c : cases) {
    // Only the awaited fault is bounded tightly: a slow start or a slow answer must not fail
    // the others (a dying engine is known by its end, not by a bound).
    const std::string mode = c.command.size() > 1 ? c.command[1] : "";
    const bool silent = mode == "stall" || mode == "deaf";
    UciEngine engine("fake", {.Handshake = mode == "mute" ? 300ms : 30s,
                              .Answer = silent ? 300ms : 30s,
                              .Grace = 100ms});
    try {
      engine.Start(c.command, {});
      engine.Go("", {}, "infinite");
      engine.Stop();
      engine.Go("", {"e2e4"}, "depth 1");
      while (!engine.Poll(UciEngine::Clock::now() + 50ms)) {
      }
      ADD_FAILURE() << "no fault from " << c.command[0];
    } catch (const UciError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.error));
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
  }
}

}  // namespace

TEST(UciProgramPath, FindsTheFirstExecutableFileAlongThePath) {
  const std::string root = testing::TempDir() + "uci-program-path-" + std::to_string(getpid());
  const std::string first = root + "/first", second = root + "/second/";
  ASSERT_EQ(system(("rm -rf '" + root + "' && mkdir -p '" + first + "/engine' '" + second +
                    "' && touch '" + first + "/plain' '" + second + "plain'")
                       .c_str()),
            0);
  // A folder and a file without the execute bit are passed over; a later folder's program found.
  ASSERT_EQ(chmod((second + "plain").c_str(), 0755), 0);
  const std::string path = ":" + first + "::" + second;
  EXPECT_EQ(FindProgram("plain", path), second + "plain");
  EXPECT_EQ(FindProgram("engine", path), std::nullopt);
  EXPECT_EQ(FindProgram("missing", path), std::nullopt);
  // Names with a folder are never looked up, and an empty name finds nothing.
  EXPECT_EQ(FindProgram("second/plain", root), std::nullopt);
  EXPECT_EQ(FindProgram("", path), std::nullopt);
  // Debian's games folder is searched even when PATH lacks it.
  if (access("/usr/games/stockfish", X_OK) == 0) {
    EXPECT_EQ(FindProgram("stockfish", first), "/usr/games/stockfish");
  }
  std::system(("rm -rf '" + root + "'").c_str());
}

TEST(UciProcessHandle, SignalsItsOwnProcessAndNoOneOnceItIsReaped) {
  // A live child is reached and killed.
  const pid_t live = fork();
  if (live == 0) {
    pause();
    _exit(0);
  }
  ProcessHandle handle;
  ASSERT_TRUE(handle.Open(live));
  EXPECT_TRUE(handle.Kill());
  int status = 0;
  ASSERT_EQ(waitpid(live, &status, 0), live);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  // Once reaped, its id may belong to anyone: the handle signals no one.
  EXPECT_FALSE(handle.Kill());
  handle.Close();
  EXPECT_FALSE(handle.Kill());
  EXPECT_FALSE(handle.Open(-1));
}
