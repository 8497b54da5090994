// The longest glide the game shows: a queen from A8 to H1 with the main window's board (squares
// of 54, no border, grid lines, the built-in pieces) inside a window, 379 one-pixel steps with
// no delay, each repainted on the offscreen platform before the next.
#include <string>

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include "board/chessbrd.h"

namespace {

void LongestGlide(benchmark::State& state) {
  QWidget window;
  window.resize(800, 600);
  auto* board = new TChessBrd(&window);
  board->move(184, 84);
  board->SetSizeOfSquare(54);
  board->SetSizeOfBorder(0);
  board->SetBoardLines(true);
  board->resize(432, 432);
  board->SetPosition("Q" + std::string(63, ' '));
  window.show();
  QApplication::processEvents();
  if (!window.windowHandle()->isExposed()) {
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

}  // namespace
