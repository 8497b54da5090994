// Where the board control puts squares and labels, and how its size follows the square size.
#include <QFontMetrics>

#include <gtest/gtest.h>

#include "board/chessbrd.h"

namespace {

// With a border of 24 and squares of 40, column or row k covers the pixels 24 + 40k to 63 + 40k.
// So 63 is the last pixel of the a-file, 64 the first of the b-file, 343 the last of the h-file,
// and 344 already lies on the far border. White on top turns the board half round, which puts h1
// where a8 was.
TEST(Geometry, SquareAtPointOnTheDefaultControl) {
  struct Case {
    bool whiteOnTop;
    int x, y;
    Square expected;
  };
  const Case cases[] = {
      {false, 24, 24, A8},    {false, 63, 63, A8},     {false, 64, 24, B8},
      {false, 343, 343, H1},  {false, 344, 100, None}, {false, 23, 100, None},
      {false, 100, 23, None}, {false, 100, 344, None}, {false, -5, -5, None},
      {true, 24, 24, H1},     {true, 343, 343, A8},    {true, 64, 24, G1},
  };
  TChessBrd board;
  for (const Case& c : cases) {
    board.SetWhiteOnTop(c.whiteOnTop);
    EXPECT_EQ(board.SquareAtPoint(c.x, c.y), c.expected)
        << "(" << c.x << ", " << c.y << ") white on top " << c.whiteOnTop;
  }
}

TEST(Geometry, SquareOriginInBothOrientations) {
  TChessBrd board;
  EXPECT_EQ(board.SquareOrigin(E4), QPoint(184, 184));
  EXPECT_EQ(board.SquareOrigin(A8), QPoint(24, 24));
  board.SetWhiteOnTop(true);
  EXPECT_EQ(board.SquareOrigin(A8), QPoint(304, 304));
  EXPECT_EQ(board.SquareOrigin(H1), QPoint(24, 24));
}

TEST(Geometry, EveryPixelOfASquareMapsBackToIt) {
  TChessBrd board;
  board.SetSizeOfSquare(54);
  board.SetSizeOfBorder(0);
  board.Paint();
  for (bool whiteOnTop : {false, true}) {
    board.SetWhiteOnTop(whiteOnTop);
    for (int s = A8; s <= H1; ++s) {
      const Square sq = static_cast<Square>(s);
      const QPoint o = board.SquareOrigin(sq);
      // Read back instead of taken as 54: Paint fits the squares to the mean of the sides, here
      // (432 + 368) / 2 / 8 = 50.
      const int last = board.SizeOfSquare() - 1;
      EXPECT_EQ(board.SquareAtPoint(o.x(), o.y()), sq) << s << " top-left, flipped " << whiteOnTop;
      EXPECT_EQ(board.SquareAtPoint(o.x() + last, o.y() + last), sq) << s << " bottom-right";
    }
  }
}

// A half turn sends cell (x, y) to (7 - x, 7 - y), whose sum 14 - (x + y) has the same parity, so
// IsLightSquare needs no orientation.
TEST(Geometry, LightSquaresAreTheEvenScreenCells) {
  for (Square s : {A8, C8, B7, H1}) EXPECT_TRUE(TChessBrd::IsLightSquare(s)) << int(s);
  for (Square s : {B8, A7, A1, H8}) EXPECT_FALSE(TChessBrd::IsLightSquare(s)) << int(s);
  TChessBrd board;
  for (bool whiteOnTop : {false, true}) {
    board.SetWhiteOnTop(whiteOnTop);
    for (int s = A8; s <= H1; ++s) {
      const QPoint cell = (board.SquareOrigin(static_cast<Square>(s)) - QPoint(24, 24)) / 40;
      EXPECT_EQ(TChessBrd::IsLightSquare(static_cast<Square>(s)), (cell.x() + cell.y()) % 2 == 0);
    }
  }
}

TEST(Geometry, EachPaintSquaresTheControlFromTheMeanOfWidthAndHeight) {
  TChessBrd board;
  EXPECT_EQ(board.size(), QSize(368, 368));
  board.Paint();
  EXPECT_EQ(board.SizeOfSquare(), 40);
  EXPECT_EQ(board.size(), QSize(368, 368));

  // The setter changes the width at once, 8 * 50 + 2 * 24 = 448, while the height waits. Paint
  // then takes the mean, (448 + 368) / 2 = 408, and (408 - 48) / 8 = 45 becomes the square size.
  board.SetSizeOfSquare(50);
  EXPECT_EQ(board.size(), QSize(448, 368));
  board.Paint();
  EXPECT_EQ(board.SizeOfSquare(), 45);
  EXPECT_EQ(board.size(), QSize(408, 408));
  board.Paint();
  EXPECT_EQ(board.SizeOfSquare(), 45);

  // The mean is 450, and (450 - 48) / 8 is cut to 50, so the control shrinks to 48 + 8 * 50 = 448.
  board.resize(500, 400);
  board.Paint();
  EXPECT_EQ(board.SizeOfSquare(), 50);
  EXPECT_EQ(board.size(), QSize(448, 448));

  board.SetSizeOfBorder(10);
  EXPECT_EQ(board.size(), QSize(420, 448));
  EXPECT_EQ(board.SquareAtPoint(10, 10), A8);
}

// The two borders need 48 pixels, more than the mean of 40, so the square size stops at 0 instead
// of going negative and the control grows to hold its borders.
TEST(Geometry, AControlSmallerThanItsBorderHasAnEmptyGrid) {
  TChessBrd board;
  board.resize(40, 40);
  board.Paint();
  EXPECT_EQ(board.SizeOfSquare(), 0);
  EXPECT_EQ(board.size(), QSize(48, 48));
  EXPECT_EQ(board.SquareAtPoint(24, 24), None);
}

// The value being set gives way: a minimum of 2000 stops at 1000, and a maximum of 50 is raised to
// the minimum of 100, so the two may be equal.
TEST(Geometry, ResizeBoundsKeepMinimumBelowMaximum) {
  TChessBrd board;
  board.SetResizeMinSize(2000);
  EXPECT_EQ(board.ResizeMinSize(), 1000);
  board.SetResizeMinSize(100);
  board.SetResizeMaxSize(50);
  EXPECT_EQ(board.ResizeMaxSize(), 100);
}

TEST(Geometry, CoordinateLabelsOfTheDefaultControl) {
  TChessBrd board;
  board.SetDisplayCoords({West, North, East, South});
  // Measured, since the height of the same font differs between systems.
  const int lift = QFontMetrics(board.CoordFont().ToQFont()).height() / 4;
  using L = TChessBrd::CoordLabel;
  std::vector<L> labels = board.CoordLabels();
  ASSERT_EQ(labels.size(), 32u);
  // Per row or column k: West, East, North, South.
  EXPECT_EQ(labels[0], (L{"8", {9, 40}}));
  EXPECT_EQ(labels[1], (L{"8", {368 - 24 + 9, 40}}));
  EXPECT_EQ(labels[2], (L{"A", {40, 9 - lift}}));
  EXPECT_EQ(labels[3], (L{"A", {40, 368 - 24 + 9 - lift}}));
  // Index 4 * 7 + 3 is the South label of the last column.
  EXPECT_EQ(labels[31], (L{"H", {24 + 7 * 40 + 16, 368 - 24 + 9 - lift}}));

  board.SetWhiteOnTop(true);
  labels = board.CoordLabels();
  EXPECT_EQ(labels[0], (L{"1", {9, 40}}));
  EXPECT_EQ(labels[2], (L{"H", {40, 9 - lift}}));

  board.SetDisplayCoords({East});
  EXPECT_EQ(board.CoordLabels().size(), 8u);
}

TEST(Geometry, LabelsNeedAFontNoLargerThanBorderAndSquare) {
  TChessBrd board;
  board.SetDisplayCoords({West, North, East, South});
  board.SetSizeOfBorder(0);
  EXPECT_TRUE(board.CoordLabels().empty());
  board.SetSizeOfBorder(7);  // equal to the font size: still fits
  EXPECT_EQ(board.CoordLabels().size(), 32u);
  TFont big = board.CoordFont();
  big.Size = 8;
  board.SetCoordFont(big);
  EXPECT_TRUE(board.CoordLabels().empty());
}

}  // namespace
