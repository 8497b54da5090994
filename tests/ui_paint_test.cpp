// The board control's drawing, read back from its backing image.
#include <cstdlib>
#include <set>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include "board/chessbrd.h"
#include "tests/ui_fixture.h"

namespace {

constexpr QRgb kSilver = 0xFFC0C0C0;
constexpr QRgb kGray = 0xFF808080;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kWindowLight = 0xFFE6E6EC;  // RGB(230, 230, 236)
constexpr QRgb kWindowDark = 0xFF001579;   // RGB(0, 21, 121)

// The settings the main window gives its board, at the size the window lays it out.
void ApplyWindowSettings(TChessBrd& board) {
  board.SetSizeOfSquare(54);
  board.SetSizeOfBorder(0);
  board.SetWhiteOnTop(false);
  board.SetDisplayCoords({West, North, East, South});
  TFont font = board.CoordFont();
  font.Color = clWhite;
  font.SetHeight(9);
  board.SetCoordFont(font);
  board.SetBoardLines(true);
  board.SetBorderColor(-1);
  board.SetSquareColorDark(7935232);
  board.SetSquareColorLight(15525606);
  board.resize(432, 432);
}

QRect SquareRect(const TChessBrd& board, Square s) {
  return QRect(board.SquareOrigin(s), QSize(board.SizeOfSquare(), board.SizeOfSquare()));
}

// Every pixel that differs between two images of one size.
std::set<std::pair<int, int>> Differences(const QImage& a, const QImage& b) {
  std::set<std::pair<int, int>> found;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) found.insert({x, y});
    }
  }
  return found;
}

// Compares the board with a committed image, exactly; BRENVIK_UPDATE_GOLDEN=1 rewrites it.
void ExpectGolden(const TChessBrd& board, const QString& name) {
  const QString path = QDir(BRENVIK_GOLDEN).filePath(name + ".png");
  const QImage actual = board.BackingImage().convertToFormat(QImage::Format_RGB32);
  if (std::getenv("BRENVIK_UPDATE_GOLDEN")) {
    ASSERT_TRUE(actual.save(path));
  }
  const QImage golden = QImage(path).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(golden.size(), actual.size()) << path.toStdString();
  EXPECT_EQ(Differences(golden, actual).size(), 0u) << path.toStdString();
}

TEST(Paint, DefaultBoardInBothOrientations) {
  TChessBrd board;
  const TBitmap pieces = StandInPieceSet(40);  // the goldens do not depend on the built-in set
  board.SetCustomPieceSet(&pieces);
  for (bool whiteOnTop : {false, true}) {
    board.SetWhiteOnTop(whiteOnTop);
    const QImage& image = board.BackingImage();
    for (int s = A6; s <= H3; ++s) {  // the empty ranks: every pixel of the square
      const Square sq = static_cast<Square>(s);
      const QRgb expected = TChessBrd::IsLightSquare(sq) ? kSilver : kGray;
      const QRect r = SquareRect(board, sq);
      for (QPoint p : {r.topLeft(), r.center(), r.bottomRight(), r.topRight(), r.bottomLeft()})
        EXPECT_EQ(image.pixel(p), expected) << s << " flipped " << whiteOnTop;
    }
    for (QPoint p : {QPoint(0, 0), QPoint(5, 100), QPoint(100, 362), QPoint(367, 367)})
      EXPECT_EQ(image.pixel(p), kBlack) << "border";
    ExpectGolden(board, whiteOnTop ? "default_white_on_top" : "default");
  }
}

TEST(Paint, WindowSettingsInBothOrientations) {
  TChessBrd board;
  const TBitmap pieces = StandInPieceSet(40);
  board.SetCustomPieceSet(&pieces);
  ApplyWindowSettings(board);
  for (bool whiteOnTop : {false, true}) {
    board.SetWhiteOnTop(whiteOnTop);
    const QImage& image = board.BackingImage();
    ASSERT_EQ(image.size(), QSize(432, 432));
    EXPECT_EQ(board.SizeOfSquare(), 54);
    // Rank 4 runs across the middle: grid lines at 54 * i, square colours between them, and
    // no line along the edges of the grid.
    const int y = board.SquareOrigin(A4).y() + 20;
    for (int i = 1; i <= 7; ++i) {
      EXPECT_EQ(image.pixel(54 * i, y), kBlack) << "vertical line " << i;
      EXPECT_EQ(image.pixel(y, 54 * i), kBlack) << "horizontal line " << i;
    }
    for (int s = A4; s <= H4; ++s) {
      const QRect r = SquareRect(board, static_cast<Square>(s));
      const QRgb expected =
          TChessBrd::IsLightSquare(static_cast<Square>(s)) ? kWindowLight : kWindowDark;
      EXPECT_EQ(image.pixel(r.left() + 1, y), expected) << s;
      EXPECT_EQ(image.pixel(r.right(), y), expected) << s;
    }
    EXPECT_EQ(image.pixel(0, 0), kWindowLight) << "no border, no frame";
    EXPECT_EQ(image.pixel(431, 431), kWindowLight);
    // The piece of A1 (a rook) sits centred on its square.
    const QRect a1 = SquareRect(board, A1);
    EXPECT_EQ(image.pixel(a1.center()), PieceColor(0, 3));
    EXPECT_EQ(image.pixel(a1.left() + 7 + 9, a1.top() + 7 + 9), kWindowDark) << "mask edge";
    EXPECT_EQ(image.pixel(a1.left() + 7 + 10, a1.top() + 7 + 10), PieceColor(0, 3));
    ExpectGolden(board, whiteOnTop ? "window_white_on_top" : "window");
  }
}

TEST(Paint, GridLinesOnlyWithBoardLines) {
  TChessBrd board;
  board.SetPosition("");
  const QPoint onLine(24 + 4 * 40, 200);  // the line between D and E, inside rank 4
  EXPECT_EQ(board.BackingImage().pixel(onLine), kSilver);
  board.DrawSquare(E4);
  EXPECT_EQ(board.BackingImage().pixel(onLine), kSilver) << "no line from DrawSquare";

  board.SetLineStyle({0x0000FF, 1, TPenStyle::Solid});
  board.SetBoardLines(true);
  EXPECT_EQ(board.BackingImage().pixel(onLine), kRed);
  EXPECT_EQ(board.BackingImage().pixel(0, 0), kRed) << "outer frame";
  EXPECT_EQ(board.BackingImage().pixel(23, 100), kRed) << "inner frame";
  EXPECT_EQ(board.BackingImage().pixel(22, 100), kBlack) << "border";
  // DrawSquare draws the lines in black; DrawBoardLines brings back the pen's colour.
  board.DrawSquare(E4);
  EXPECT_EQ(board.BackingImage().pixel(onLine), kBlack);
  board.DrawBoardLines();
  EXPECT_EQ(board.BackingImage().pixel(onLine), kRed);
}

TEST(Paint, BorderLabelsShowOnlyWhenTheyFit) {
  // Whether any label pixel (the label font is white) shows in the border ring.
  auto labelPixels = [](const TChessBrd& board) {
    const QImage& image = board.BackingImage();
    const int b = board.SizeOfBorder();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const bool ring = x < b || y < b || x >= image.width() - b || y >= image.height() - b;
        if (ring && qGreen(image.pixel(x, y)) > 128) ++count;
      }
    }
    return count;
  };
  TChessBrd board;
  board.SetPosition("");  // no piece reaches into the border of the small board below
  EXPECT_EQ(labelPixels(board), 0);
  board.SetDisplayCoords({West, North, East, South});
  EXPECT_GT(labelPixels(board), 0);
  board.resize(80, 80);  // squares of 4 pixels, smaller than the font
  board.Paint();
  EXPECT_EQ(board.SizeOfSquare(), 4);
  EXPECT_EQ(labelPixels(board), 0);
}

TEST(Paint, ATiledPictureRunsOnAcrossTheDarkSquares) {
  QImage tile(16, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) tile.setPixel(x, y, qRgb(x * 16, y * 16, 77));
  const TBitmap picture(tile);
  TChessBrd board;
  board.SetPosition("");
  board.SetSquareDark(&picture);
  for (bool whiteOnTop : {false, true}) {
    board.SetWhiteOnTop(whiteOnTop);
    const QImage& image = board.BackingImage();
    for (int s = A8; s <= H1; ++s) {
      const QRect r = SquareRect(board, static_cast<Square>(s));
      const bool light = TChessBrd::IsLightSquare(static_cast<Square>(s));
      for (int y = r.top(); y <= r.bottom(); y += 3)
        for (int x = r.left(); x <= r.right(); x += 3)
          ASSERT_EQ(image.pixel(x, y), light ? kSilver : tile.pixel(x % 16, y % 16))
              << "(" << x << ", " << y << ") flipped " << whiteOnTop;
    }
  }
  board.SetSquareDark(nullptr);
  EXPECT_EQ(board.BackingImage().pixel(SquareRect(board, A1).center()), kGray);
}

TEST(Paint, AMoveAndAJumpBackRedrawOnlyTheirSquares) {
  for (bool whiteOnTop : {false, true}) {
    TChessBrd board;
    ApplyWindowSettings(board);
    board.SetWhiteOnTop(whiteOnTop);
    const QImage before = board.BackingImage().copy();
    ASSERT_TRUE(board.PerformMove(E2, E4));
    const QImage& after = board.BackingImage();
    const QRect from = SquareRect(board, E2);
    const QRect to = SquareRect(board, E4);
    const auto changed = Differences(before, after);
    EXPECT_FALSE(changed.empty());
    for (auto [x, y] : changed)
      ASSERT_TRUE(from.contains(x, y) || to.contains(x, y)) << x << ", " << y;
    EXPECT_EQ(after.pixel(from.center()), kWindowLight) << "E2 is empty now";
    EXPECT_EQ(after.copy(to), before.copy(from)) << "the pawn stands on E4 as it stood on E2";

    ASSERT_TRUE(board.StepBack());
    EXPECT_EQ(board.BackingImage(), before) << "the jump back redraws the first board exactly";
  }
}

// A board that records the calls of the first full paint.
class FirstPaintBoard : public TChessBrd {
 public:
  int starts = 0;
  void StartThinking() override { ++starts; }
};

TEST(Paint, TheFirstPaintStartsThinkingAndThePollTimerOnce) {
  FirstPaintBoard board;
  EXPECT_FALSE(board.FirstPaintDone());
  EXPECT_FALSE(board.PollTimer().isActive());
  board.Paint();
  board.Paint();
  EXPECT_TRUE(board.FirstPaintDone());
  EXPECT_EQ(board.starts, 1);
  EXPECT_TRUE(board.PollTimer().isActive());
  EXPECT_EQ(board.PollTimer().interval(), 500);
}

TEST(Paint, ShowingTheBoardPaintsItAndSquaresIt) {
  TChessBrd board;
  board.resize(500, 400);
  board.show();
  QApplication::processEvents();
  EXPECT_TRUE(board.FirstPaintDone());
  EXPECT_EQ(board.size(), QSize(448, 448));
  QApplication::processEvents();  // the paint that the new size asks for
  EXPECT_EQ(board.grab().toImage().convertToFormat(QImage::Format_RGB32),
            board.BackingImage().convertToFormat(QImage::Format_RGB32));
}

TEST(Paint, OnPaintFiresBeforeTheBoardIsDrawn) {
  TChessBrd board;
  int fired = 0;
  board.OnPaint = [&](ChessGame* sender) {
    EXPECT_EQ(sender, &board);
    ++fired;
    board.Canvas().BrushColor = 0xFF00FF;  // magenta over the whole control
    board.Canvas().FillRect(0, 0, board.Width(), board.Height());
  };
  board.Paint();
  EXPECT_EQ(fired, 1);
  const QImage& image = board.BackingImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      ASSERT_NE(image.pixel(x, y), 0xFFFF00FF) << x << ", " << y;
}

TEST(Paint, ViewSettersRepaintBeforeTheyReturn) {
  const TBitmap picture(QImage(8, 8, QImage::Format_RGB32));
  const TBitmap pieces = StandInPieceSet(30);
  const std::pair<const char*, std::function<void(TChessBrd&)>> setters[] = {
      {"BoardLines", [](TChessBrd& b) { b.SetBoardLines(true); }},
      {"LineStyle", [](TChessBrd& b) { b.SetLineStyle({}); }},
      {"WhiteOnTop", [](TChessBrd& b) { b.SetWhiteOnTop(true); }},
      {"DisplayCoords", [](TChessBrd& b) { b.SetDisplayCoords({West}); }},
      {"CoordFont", [](TChessBrd& b) { b.SetCoordFont({}); }},
      {"SquareLight", [&](TChessBrd& b) { b.SetSquareLight(&picture); }},
      {"SquareDark", [&](TChessBrd& b) { b.SetSquareDark(&picture); }},
      {"BorderBitmap", [&](TChessBrd& b) { b.SetBorderBitmap(&picture); }},
      {"SquareColorLight", [](TChessBrd& b) { b.SetSquareColorLight(clWhite); }},
      {"SquareColorDark", [](TChessBrd& b) { b.SetSquareColorDark(clBlack); }},
      {"BorderColor", [](TChessBrd& b) { b.SetBorderColor(clWhite); }},
      {"CustomPieceSet", [&](TChessBrd& b) { b.SetCustomPieceSet(&pieces); }},
  };
  for (const auto& [name, set] : setters) {
    TChessBrd board;
    int fired = 0;
    board.OnPaint = [&](ChessGame*) { ++fired; };
    set(board);
    EXPECT_EQ(fired, 1) << name;
    EXPECT_TRUE(board.FirstPaintDone()) << name;
  }
}

// A host that sets up the board in one go pays for one Paint: inside BeginUpdate / EndUpdate
// the setters only note it, and the outermost EndUpdate draws what they would have drawn.
TEST(Paint, SettersBetweenBeginAndEndUpdatePaintOnceAtTheOutermostEnd) {
  TChessBrd board;
  int fired = 0;
  board.OnPaint = [&](ChessGame*) { ++fired; };
  const TBitmap pieces = StandInPieceSet(40);
  board.BeginUpdate();
  board.BeginUpdate();
  board.SetCustomPieceSet(&pieces);
  ApplyWindowSettings(board);
  board.SetWhiteOnTop(false);
  board.EndUpdate();
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(board.FirstPaintDone());
  board.EndUpdate();
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(board.FirstPaintDone());
  ExpectGolden(board, "window");

  board.EndUpdate();  // unmatched: nothing to end
  board.BeginUpdate();
  board.EndUpdate();  // nothing was asked for
  EXPECT_EQ(fired, 1);
  board.SetBoardLines(true);  // and the setters paint at once again
  EXPECT_EQ(fired, 2);

  // Once painted, a board off the screen waits for its showing: a paint now would be made
  // again then.
  board.BeginUpdate();
  board.SetWhiteOnTop(true);
  board.EndUpdate();
  EXPECT_EQ(fired, 2);
  board.show();
  QApplication::processEvents();
  EXPECT_EQ(fired, 3);
  ExpectGolden(board, "window_white_on_top");
  board.BeginUpdate();  // on the screen, the batch paints at its end
  board.SetWhiteOnTop(false);
  board.EndUpdate();
  EXPECT_EQ(fired, 4);
  ExpectGolden(board, "window");
}

TEST(Paint, LargePiecesCoverTheLinesUntilTheLinesAreRedrawn) {
  QImage sheet(300, 200, QImage::Format_RGB32);
  sheet.fill(Qt::blue);
  for (int y : {50, 150})
    for (int dy = 0; dy < 50; ++dy)
      for (int x = 0; x < 300; ++x) sheet.setPixel(x, y + dy, qRgb(0, 0, 0));
  const TBitmap pieces(sheet);
  TChessBrd board;
  board.SetCustomPieceSet(&pieces);
  board.SetBoardLines(true);
  const QPoint onLine(board.SquareOrigin(E2).x(), board.SquareOrigin(E2).y() + 20);
  EXPECT_EQ(board.BackingImage().pixel(onLine), 0xFF0000FF) << "the pawns overlap the line";
  board.DrawBoardLines();
  EXPECT_EQ(board.BackingImage().pixel(onLine), kBlack);
}

}  // namespace
