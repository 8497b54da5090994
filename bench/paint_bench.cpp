// Drawing costs of the board control with the main window's settings (432 x 432, squares of 54,
// no border, grid lines, the built-in pieces), shown on Qt's offscreen platform. Each runs with
// the marks off (/0, the board as it always was) and on (/1: ShowLastMove and ShowCheck, with a
// last move and a king in check on the board where the position allows).
#include <benchmark/benchmark.h>

#include "board/chessbrd.h"

namespace {

void ApplyWindowSettings(TChessBrd& board, bool marks) {
  board.SetSizeOfSquare(54);
  board.SetSizeOfBorder(0);
  board.SetBoardLines(true);
  board.SetSquareColorDark(7935232);
  board.SetSquareColorLight(15525606);
  board.SetShowLastMove(marks);
  board.SetShowCheck(marks);
  board.resize(432, 432);
  board.show();
  board.Paint();
}

// The full repaint: border, 2 square fills through 32-cell clip regions, lines, pieces; after
// 1. e4 f5 2. Qh5+ (with marks: D1 and H5 tinted, the king on E8 in check).
void FullPaint(benchmark::State& state) {
  TChessBrd board;
  ApplyWindowSettings(board, state.range(0) != 0);
  board.PerformMove(E2, E4);
  board.PerformMove(F7, F5);
  board.PerformMove(D1, H5);
  for (auto _ : state) board.Paint();
}
BENCHMARK(FullPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole move: the rules' checks, the redraw of its two squares and, with marks, the squares
// whose marks change.
void PerformMove(benchmark::State& state) {
  TChessBrd board;
  ApplyWindowSettings(board, state.range(0) != 0);
  board.PerformMove(D2, D4);  // with marks, the first move's squares are tinted
  for (auto _ : state) {
    benchmark::DoNotOptimize(board.PerformMove(E7, E5));
    state.PauseTiming();
    board.StepBack();
    state.ResumeTiming();
  }
}
BENCHMARK(PerformMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The drawing of a move alone: the source and target squares and the grid lines, both marked
// when the marks are on.
void MoveRedraw(benchmark::State& state) {
  TChessBrd board;
  ApplyWindowSettings(board, state.range(0) != 0);
  board.PerformMove(E2, E4);
  for (auto _ : state) {
    board.DrawSquare(E2);
    board.DrawSquare(E4);
    board.DrawPiece(E4, 'P');
    board.DrawBoardLines();
  }
}
BENCHMARK(MoveRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
