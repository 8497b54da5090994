// Drawing costs of the board control with the main window's settings (432 x 432, squares of 54,
// no border, grid lines, the built-in pieces), shown on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include "board/chessbrd.h"

namespace {

void ApplyWindowSettings(TChessBrd& board) {
  board.SetSizeOfSquare(54);
  board.SetSizeOfBorder(0);
  board.SetBoardLines(true);
  board.SetSquareColorDark(7935232);
  board.SetSquareColorLight(15525606);
  board.resize(432, 432);
  board.show();
  board.Paint();
}

// The full repaint: border, 2 square fills through 32-cell clip regions, lines, 32 pieces.
void FullPaint(benchmark::State& state) {
  TChessBrd board;
  ApplyWindowSettings(board);
  for (auto _ : state) board.Paint();
}
BENCHMARK(FullPaint)->Unit(benchmark::kMicrosecond);

// A whole move: the rules' checks and the redraw of its two squares.
void PerformMove(benchmark::State& state) {
  TChessBrd board;
  ApplyWindowSettings(board);
  for (auto _ : state) {
    benchmark::DoNotOptimize(board.PerformMove(E2, E4));
    state.PauseTiming();
    board.InitGame();
    state.ResumeTiming();
  }
}
BENCHMARK(PerformMove)->Unit(benchmark::kMicrosecond);

// The drawing of a move alone: the source and target squares and the grid lines.
void MoveRedraw(benchmark::State& state) {
  TChessBrd board;
  ApplyWindowSettings(board);
  for (auto _ : state) {
    board.DrawSquare(E2);
    board.DrawSquare(E4);
    board.DrawPiece(E4, 'P');
    board.DrawBoardLines();
  }
}
BENCHMARK(MoveRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
