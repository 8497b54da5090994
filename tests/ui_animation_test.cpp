// The glide of moves not made by the mouse: its steps, the screen during it, and when it runs.
#include <chrono>
#include <string>

#include "tests/ui_board_window.h"

namespace {

using Glide = BoardWindow;

std::vector<QPoint> Line(QPoint from, QPoint step, int count) {
  std::vector<QPoint> points;
  for (int i = 0; i < count; ++i) points.push_back(from + i * step);
  return points;
}

std::vector<QPoint> Concat(std::vector<QPoint> a, const std::vector<QPoint>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(Glide, AKnightGoesAlongTheRowThenTheColumn) {
  ASSERT_TRUE(board_->PerformMove(G1, F3));
  // 41 steps from x = 264 to 224 at y = 304, then 81 from y = 304 to 224 at x = 224; the
  // corner is stepped twice.
  const QPoint o(kLeft, kTop);
  EXPECT_EQ(overlayAt_, Concat(Line(o + QPoint(264, 304), {-1, 0}, 41),
                               Line(o + QPoint(224, 304), {0, -1}, 81)));
  EXPECT_EQ(board_->DragImage().Overlay(), nullptr);
  EXPECT_FALSE(board_->DragImage().Dragging());
}

TEST_F(Glide, ABishopGoesDiagonallyOnePixelAStep) {
  board_->SetPosition("init");
  ASSERT_TRUE(board_->PerformMove(D2, D4));
  ASSERT_TRUE(board_->PerformMove(E7, E6));
  overlayAt_.clear();
  ASSERT_TRUE(board_->PerformMove(C1, F4));
  EXPECT_EQ(overlayAt_, Line(QPoint(kLeft + 104, kTop + 304), {1, -1}, 121));
}

TEST_F(Glide, CastlingGlidesTheKingOnly) {
  board_->SetPosition("r   k  r                                                R   K  R");
  ASSERT_TRUE(board_->PerformMove(E1, G1));
  EXPECT_EQ(overlayAt_, Line(QPoint(kLeft + 184, kTop + 304), {1, 0}, 81));
  EXPECT_EQ(board_->Board()[F1], 'R');
}

TEST_F(Glide, StraightGlidesAddUpTheSlopeAndTruncateTowardZero) {
  struct Case {
    QPoint from, to;
    std::vector<QPoint> steps;
  };
  const Case cases[] = {
      // Mostly vertical, crossing zero: -1.5 and -0.5 truncate to -1 and 0, not -2 and -1.
      {{-2, 0},
       {2, 8},
       {{-2, 0}, {-1, 1}, {-1, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 6}, {1, 7}, {2, 8}}},
      // Mostly horizontal, going left and down.
      {{4, 1}, {0, 3}, {{4, 1}, {3, 1}, {2, 2}, {1, 2}, {0, 3}}},
      {{5, 5}, {5, 5}, {}},
  };
  for (const Case& c : cases) {
    overlayAt_.clear();
    board_->DragImage().SetDragImage(0, 0, 0);
    board_->DragImage().DragEnter(&window_, c.from.x(), c.from.y());
    board_->GlideStraight(c.from, c.to, 0);
    EXPECT_EQ(overlayAt_, c.steps) << c.to.x() << "," << c.to.y();
  }
  overlayAt_.clear();
  board_->GlideHorizontal(7, 7, 3, 0);
  EXPECT_EQ(overlayAt_, std::vector<QPoint>{QPoint(7, 3)});
}

TEST_F(Glide, EveryStepIsOnTheScreenBeforeTheNext) {
  int checked = 0;
  board_->DragImage().OnMoved = [&](QPoint at) {
    if (at.y() % 20 != 4) return;  // a few steps suffice; grabbing the screen is slow
    const QImage screen = Screen();
    // The gliding piece, and its square left empty behind it.
    EXPECT_EQ(screen.pixel(at + QPoint(20, 20)), PieceColor(0, 0)) << at.y();
    const QPoint e2 = board_->SquareOrigin(E2) + QPoint(kLeft + 20, kTop + 20);
    if (at.y() < kTop + 244) {
      EXPECT_NE(screen.pixel(e2), PieceColor(0, 0));
    }
    ++checked;
  };
  ASSERT_TRUE(board_->PerformMove(E2, E4));
  EXPECT_EQ(checked, 4);
  const QImage after = BoardOnScreen();
  EXPECT_EQ(after.pixel(Centre(E4)), PieceColor(0, 0));
}

TEST_F(Glide, EachStepLastsLongerThanTheDelay) {
  board_->SetAnimationDelay(2);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(board_->PerformMove(E2, E3));  // 41 steps
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(overlayAt_.size(), 41u);
  EXPECT_GE(elapsed, std::chrono::milliseconds(41 * 2));
}

TEST_F(Glide, NoGlideWhenAnimationIsOff) {
  board_->SetAnimateMoves(false);
  ASSERT_TRUE(board_->PerformMove(E2, E4));
  EXPECT_TRUE(overlayAt_.empty());
  EXPECT_EQ(BoardOnScreen().pixel(Centre(E4)), PieceColor(0, 0));
}

// Only the move being dropped skips the glide: a later move with the same squares, played by
// the host, glides like any other.
TEST_F(Glide, OnlyTheDroppedMoveItselfIsNotGlided) {
  DragTo(E2, Centre(E4));
  ASSERT_EQ(played_.size(), 1u);
  overlayAt_.clear();
  ASSERT_TRUE(board_->PerformMove(E7, E5));
  EXPECT_EQ(overlayAt_.size(), 81u);
  ASSERT_TRUE(board_->GotoMove(1, true));
  overlayAt_.clear();
  ASSERT_TRUE(board_->PerformMove(E2, E4));
  EXPECT_EQ(overlayAt_.size(), 81u);
}

// A move played under a drag (a host's, or the engine's) does not glide; it ends the drag quietly
// and puts the lifted piece back on its square; what the pointer does next plays nothing.
TEST_F(Glide, AMovePlayedDuringADragEndsTheDragQuietly) {
  Lift(G1);
  ASSERT_TRUE(board_->DragImage().Dragging());
  overlayAt_.clear();
  ASSERT_TRUE(board_->PerformMove(E2, E4));
  EXPECT_TRUE(overlayAt_.empty());  // no glide
  EXPECT_FALSE(board_->Dragging());
  EXPECT_FALSE(board_->DragImage().Dragging());
  EXPECT_EQ(board_->DragImage().Overlay(), nullptr);
  EXPECT_EQ(BoardOnScreen().pixel(Centre(G1)), PieceColor(0, 1));

  Move(Centre(H3));
  EXPECT_FALSE(board_->DragImage().Dragging());
  Release(Centre(H3));
  EXPECT_TRUE(illegal_.empty());
  EXPECT_EQ(played_, (std::vector<std::pair<Square, Square>>{{E2, E4}}));
  EXPECT_EQ(BoardOnScreen().pixel(Centre(G1)), PieceColor(0, 1));
}

}  // namespace
