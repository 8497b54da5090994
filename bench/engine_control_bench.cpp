// The board's engine control, with the real engine thread on Qt's offscreen platform:
// - IdleBoardCpu: the CPU the whole process uses while the board waits for a person to move
//   with the engine on (Black by the computer, White to move), as a share of one core;
// - DropToReply: the time from a drop (UserMove) to the engine's reply on the board, at search
//   depths 1 to 5, on three positions. The glide is off: it is measured by the glide benchmark.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "board/chessbrd.h"

namespace {

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void RunEventLoopFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

void IdleBoardCpu(benchmark::State& state) {
  const int windowMs = static_cast<int>(state.range(0));
  TChessBrd board;
  board.SetComputerPlaysBlack(true);
  board.show();
  board.Paint();
  RunEventLoopFor(200);  // settle: first paint, poll timer started, engine thread idle
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    const double cpuBefore = ProcessCpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    RunEventLoopFor(windowMs);
    cpu += ProcessCpuSeconds() - cpuBefore;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
  }
  state.counters["cpu_percent_of_a_core"] = 100.0 * cpu / wall;
  state.counters["searches"] = static_cast<double>(board.EngineThread().Searches());
}
BENCHMARK(IdleBoardCpu)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

struct DropCase {
  const char* name;
  std::string position;  // 64 characters, A8 first; White to move
  CastleSet castling;
  Square from, to;  // the person's move
};

std::string Ranks(std::initializer_list<const char*> ranks) {
  std::string text;
  for (const char* r : ranks) text += r;
  return text;
}

const DropCase kDropCases[] = {
    {"start", std::string(InitialPosition), CastleSet::All(), E2, E4},
    {"open_game",
     Ranks({"r bqk nr", "pppp ppp", "  n     ", "  b p   ", "  B P   ", "     N  ", "PPPP PPP",
            "RNBQK  R"}),
     CastleSet::All(), C2, C3},
    {"rook_ending",
     Ranks({"        ", "   k    ", "        ", "   p    ", "   P    ", "    K   ", "r       ",
            "       R"}),
     CastleSet{}, H1, H7},
};

void DropToReply(benchmark::State& state) {
  const DropCase& c = kDropCases[state.range(0)];
  TChessBrd board;
  board.SetAnimateMoves(false);
  board.SetSearchDepth(static_cast<int>(state.range(1)));
  board.SetComputerPlaysBlack(true);
  bool replied = false;
  board.OnLegalMove = [&](ChessGame*, Square, Square) { replied = board.WhiteToMove(); };
  board.Paint();
  for (auto _ : state) {
    board.InitGame();  // a fresh record: the same moves again are no repetition
    board.SetPosition(c.position);
    board.SetCastlingAllowed(c.castling);
    board.SetWhiteToMove(true);
    replied = false;
    const auto start = std::chrono::steady_clock::now();
    if (!board.UserMove(c.from, c.to)) {
      state.SkipWithError("the person's move was refused");
      break;
    }
    while (!replied) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetLabel(c.name);
}
BENCHMARK(DropToReply)
    ->ArgsProduct({{0, 1, 2}, {1, 2, 3, 4, 5}})
    ->ArgNames({"position", "depth"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
