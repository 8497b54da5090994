// The glides the game shows, with the main window's board (squares of 54, no border, grid lines,
// the built-in pieces) inside a window on the offscreen platform, every frame repainted before
// the next.
// - LongestGlide: a queen from A8 to H1 step-paced (AnimationDuration 0), 379 one-pixel steps
//   with no delay.
// - TimedGlide/*: glides of 200 ms (the game's duration): the longest (A8-H1), the shortest (one
//   square) and a knight's; the time per iteration is the glide's measured duration.
#include <string>

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include "board/chessbrd.h"

namespace {

// A window with the board, one piece of `letter` on `from`; nullptr when it is not on the screen.
TChessBrd* ShowBoard(QWidget& window, char letter, Square from) {
  window.resize(800, 600);
  auto* board = new TChessBrd(&window);
  board->move(184, 84);
  board->SetSizeOfSquare(54);
  board->SetSizeOfBorder(0);
  board->SetBoardLines(true);
  board->resize(432, 432);
  std::string position(64, ' ');
  position[from - 1] = letter;
  board->SetPosition(position);
  window.show();
  QApplication::processEvents();
  return window.windowHandle()->isExposed() ? board : nullptr;
}

void LongestGlide(benchmark::State& state) {
  QWidget window;
  TChessBrd* board = ShowBoard(window, 'Q', A8);
  if (!board) {
    state.SkipWithError("the window is not on the screen");
    return;
  }
  int steps = 0;
  board->DragImage().OnMoved = [&steps](QPoint) { ++steps; };
  for (auto _ : state) board->AnimateMove(A8, H1, 0);
  state.counters["steps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
  state.counters["time_per_step"] = benchmark::Counter(
      static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(LongestGlide)->Unit(benchmark::kMillisecond)->UseRealTime();

void TimedGlide(benchmark::State& state, char letter, Square from, Square to) {
  QWidget window;
  TChessBrd* board = ShowBoard(window, letter, from);
  if (!board) {
    state.SkipWithError("the window is not on the screen");
    return;
  }
  board->SetAnimationDuration(200);
  int frames = 0;
  board->DragImage().OnMoved = [&frames](QPoint) { ++frames; };
  for (auto _ : state) board->AnimateMove(from, to, 0);
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["refresh_hz"] = window.windowHandle()->screen()->refreshRate();
}
BENCHMARK_CAPTURE(TimedGlide, A8_H1_queen, 'Q', A8, H1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(TimedGlide, E4_E5_one_square, 'Q', E4, E5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(TimedGlide, G1_F3_knight, 'N', G1, F3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

}  // namespace
