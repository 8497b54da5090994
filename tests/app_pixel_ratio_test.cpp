// The board on a desktop that scales: on a screen of device pixel ratio 2 the board at factor 1
// fills the screen's pixels as the board at factor 2 does on a screen of ratio 1, never as the
// factor-1 board enlarged; it follows its window from one screen to the other, and takes a move
// by mouse in its own (logical) pixels. The screens are the offscreen platform's, set up in main.
#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "app/game_window.h"
#include "board/chessbrd.h"
#include "platform/graphic_control.h"
#include "tests/app_fixture.h"
#include "tests/offscreen_screens.h"

namespace {

QScreen* SharpScreen() {
  return QGuiApplication::primaryScreen();
}

QScreen* PlainScreen() {
  return QGuiApplication::screenAt(SharpScreen()->geometry().topRight() + QPoint(1, 0));
}

// Pixels whose colours differ by more than a trace of antialiasing in some channel.
int Differences(const QImage& a, const QImage& b, const QRect& area) {
  int found = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))});
      if (most > 24) ++found;
    }
  }
  return found;
}

class PaintCountingControl : public TGraphicControl {
 public:
  int paints = 0;

 protected:
  void Paint() override {
    ++paints;
    Canvas().BrushColor = clWhite;
    Canvas().FillRect(0, 0, Width(), Height());
    Canvas().BrushColor = clBlack;
    Canvas().FillRect(1, 1, 2, 2);
    Flush();
  }
};

TEST(ControlAtPixelRatio, FillsTheScreensPixelsAndFollowsItsScreen) {
  ASSERT_EQ(SharpScreen()->devicePixelRatio(), 2);
  ASSERT_TRUE(PlainScreen());
  ASSERT_EQ(PlainScreen()->devicePixelRatio(), 1);
  PaintCountingControl control;
  control.resize(10, 6);
  control.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
  QApplication::processEvents();
  EXPECT_EQ(control.BackingImage().size(), QSize(20, 12));
  EXPECT_EQ(control.BackingImage().devicePixelRatio(), 2);
  // The screen shows the backing image's pixels one for one: the logical pixel (1, 1) is the
  // screen's 2 x 2 at (2, 2).
  const QImage shown = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.devicePixelRatio(), 2);
  EXPECT_EQ(shown, control.BackingImage().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(shown.pixel(3, 3), 0xFF000000);
  EXPECT_EQ(shown.pixel(4, 4), 0xFFFFFFFF);

  // On a screen of ratio 1 it is painted again, in full, at that ratio; and back.
  const int paints = control.paints;
  control.windowHandle()->setScreen(PlainScreen());
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return control.BackingImage().devicePixelRatio() == 1; }, 30000));
  EXPECT_EQ(control.paints, paints + 1);
  EXPECT_EQ(control.BackingImage().size(), QSize(10, 6));
  EXPECT_EQ(control.grab().toImage().pixel(1, 1), 0xFF000000);
  EXPECT_EQ(control.grab().toImage().pixel(2, 2), 0xFFFFFFFF);
  control.windowHandle()->setScreen(SharpScreen());
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return control.BackingImage().devicePixelRatio() == 2; }, 30000));
  EXPECT_EQ(control.paints, paints + 2);
  EXPECT_EQ(control.grab().toImage().convertToFormat(QImage::Format_RGB32), shown);
}

class PixelRatioWindowTest : public WindowTest {
 protected:
  // The board as the screen shows it, in the screen's pixels, after a move that leaves a mark.
  QImage BoardOn(QScreen* screen, double factor) {
    if (window_->screen() != screen) {
      window_->windowHandle()->setScreen(screen);
      EXPECT_TRUE(
          QTest::qWaitFor([&] { return window_->geometry() == screen->geometry(); }, 30000));
    }
    window_->SetPinnedScale(factor);
    QApplication::processEvents();
    EXPECT_EQ(window_->devicePixelRatio(), screen->devicePixelRatio());
    return Board().grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  QPoint SquareCentre(Square square) {
    const int half = Board().SizeOfSquare() / 2;
    return Board().SquareOrigin(square) + QPoint(half, half);
  }
  QPoint InWindow(QPoint onBoard) { return Board().mapTo(window_.get(), onBoard); }
};

// Pixels of two renderings of the board in the screen's pixels (squares of 108) that differ,
// within area, leaving out the grid lines: at factor 2 the 2-pixel line is drawn with a wide pen,
// one pixel before the 1-pixel line at ratio 2 (both are right).
int DifferencesOffTheGrid(const QImage& a, const QImage& b, const QRect& area) {
  const auto onGrid = [](int v) { return v % 108 <= 1 || v % 108 == 107; };
  int found = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (!onGrid(x) && !onGrid(y) && a.pixel(x, y) != b.pixel(x, y)) ++found;
  return found;
}

// The strong check: factor 1 at ratio 2 against factor 2 at ratio 1 (54 x 2 = 108-pixel squares,
// the pieces drawn for 108 pixels, the last move's tint), and against the factor-1 board at
// ratio 1 enlarged 2:1, which it must not be. Then back on the sharp screen, it is drawn as it
// was before it left.
TEST_F(PixelRatioWindowTest, Factor1AtRatio2IsFactor2AtRatio1NotAnEnlargement) {
  Click(window_->TwoPlayersArea);  // both moves by hand: no reply of the computer's between them
  Play({{E2, E4}, {G8, F6}});
  const QImage sharp = BoardOn(SharpScreen(), 1);
  const QImage plain2 = BoardOn(PlainScreen(), 2);
  const QImage plain1 = BoardOn(PlainScreen(), 1);
  ASSERT_EQ(sharp.size(), QSize(864, 864));
  ASSERT_EQ(plain2.size(), sharp.size());
  const QImage enlarged =
      plain1.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);

  EXPECT_EQ(DifferencesOffTheGrid(sharp, plain2, sharp.rect()), 0);
  for (int s = A1; s <= H8; ++s) {
    const Square square = static_cast<Square>(s);
    if (Board().Board()[square] == ' ') continue;
    SCOPED_TRACE(s);
    // The board stands White at the bottom at both factors: the square's place doubles.
    const QRect area(Board().SquareOrigin(square) * 2, QSize(108, 108));
    EXPECT_GT(DifferencesOffTheGrid(sharp, enlarged, area), 100) << "an enlarged piece";
  }

  EXPECT_EQ(BoardOn(SharpScreen(), 1), sharp) << "drawn again for ratio 2";
}

// Pressed, dragged and released in the window's (logical) pixels, the piece moves; the dragged
// piece floats at its logical size, in the screen's pixels.
TEST_F(PixelRatioWindowTest, AMoveIsPlayedByMouseAtRatio2) {
  ASSERT_EQ(window_->devicePixelRatio(), 2);
  ASSERT_EQ(window_->Scale(), 1);
  Click(window_->PlayWhiteArea);
  Board().SetComputerPlaysBlack(false);
  QWindow* const handle = window_->windowHandle();
  QTest::mousePress(handle, Qt::LeftButton, {}, InWindow(SquareCentre(E2)));
  QTest::mouseMove(handle, InWindow(SquareCentre(E3)));
  ASSERT_TRUE(Board().Dragging());
  const QWidget* overlay = Board().DragImage().Overlay();
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->size(), QSize(40, 40));
  EXPECT_EQ(Board().PieceImages().Image(0).size(), QSize(80, 80));
  QTest::mouseMove(handle, InWindow(SquareCentre(E4)));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, InWindow(SquareCentre(E4)));
  Settle();
  EXPECT_EQ(ListLines(), QStringList{"1. e4"});
}

// A board of its own (no window to hand it a set) draws its built-in set again for the screen it
// is on, and its coordinates in the screen's pixels.
TEST(BoardAtPixelRatio, DrawsItsOwnSetAndLettersForItsScreen) {
  TChessBrd board;
  board.SetSizeOfSquare(54);
  board.SetDisplayCoords({West, South});
  board.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
  QApplication::processEvents();
  EXPECT_EQ(board.PieceImageSize(), 80);
  EXPECT_EQ(board.PieceImageRatio(), 2);
  const QImage sharp = board.grab().toImage().convertToFormat(QImage::Format_RGB32);

  board.windowHandle()->setScreen(PlainScreen());
  EXPECT_TRUE(QTest::qWaitFor([&] { return board.PieceImageRatio() == 1; }, 30000));
  EXPECT_EQ(board.PieceImageSize(), 40);
  const QImage plain = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(sharp.size(), plain.size() * 2);
  const QImage enlarged = plain.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const std::vector<TChessBrd::CoordLabel> labels = board.CoordLabels();
  ASSERT_FALSE(labels.empty());
  for (const TChessBrd::CoordLabel& label : labels) {
    SCOPED_TRACE(label.Text.toStdString());
    const QRect box(label.At * 2, QSize(16, 20));
    EXPECT_GT(Differences(sharp, enlarged, box), 0) << "enlarged lettering";
  }
  const QRect knight(board.SquareOrigin(B1) * 2, QSize(108, 108));
  EXPECT_GT(Differences(sharp, enlarged, knight), 100) << "an enlarged knight";
}

}  // namespace

// A screen of pixel ratio 2 (the primary one) and one of ratio 1 to its right.
int main(int argc, char** argv) {
  // The sharp one comes first. The geometry is in logical pixels: the sharp screen holds the
  // layout at factor 1 only, the plain one up to 2.
  return RunTestsOnScreens(
      argc, argv,
      R"({"screens": [{"name": "a-sharp", "x": 0, "y": 0, "width": 1280, "height": 720,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2},
                {"name": "b-plain", "x": 1280, "y": 0, "width": 1920, "height": 1280,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
}
