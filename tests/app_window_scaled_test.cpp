// The window on a 1920 x 1080 screen: drawn at 1.75 by itself (94-pixel squares, the board where
// its frame shows it, a move played by mouse), its elements at their rectangles times the factor
// at every factor, no picture enlarged, and F11 between full screen and a normal window whose
// layout follows its size; moved to a second screen, it covers that one at its factor and comes
// back. The screens are the offscreen platform's, configured in main.
#include <cmath>
#include <memory>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include "app/game_window.h"
#include "app/window_scale.h"
#include "art/art_scale.h"
#include "art/board_frame.h"
#include "art/window_layout.h"
#include "tests/app_fixture.h"
#include "tests/offscreen_screens.h"

namespace {

std::vector<double> AllFactors() {
  std::vector<double> factors;
  for (int quarter = 4; quarter <= 16; ++quarter) factors.push_back(quarter / 4.0);
  return factors;
}

class ScaledWindowTest : public WindowTest {
 protected:
  QPoint SquareCentre(Square square) {
    const int half = Board().SizeOfSquare() / 2;
    return Board().SquareOrigin(square) + QPoint(half, half);
  }
  // Mouse input at points of the board, delivered to the window as the window system would.
  void Press(QPoint at) {
    QTest::mousePress(window_->windowHandle(), Qt::LeftButton, {}, InWindow(at));
  }
  void MoveTo(QPoint at) { QTest::mouseMove(window_->windowHandle(), InWindow(at)); }
  void Release(QPoint at) {
    QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, {}, InWindow(at));
  }
  QPoint InWindow(QPoint onBoard) { return window_->Board->mapTo(window_.get(), onBoard); }
  // F11 pressed in the window, which is made active first (a change of mode makes a new native
  // window, which the window manager would activate).
  void PressF11() {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    Key(Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
};

TEST_F(ScaledWindowTest, FillsA1920By1080ScreenAt1Point75) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
  EXPECT_EQ(window_->Scale(), 1.75);
  EXPECT_EQ(window_->geometry(), QRect(0, 0, 1920, 1080));
  EXPECT_EQ(window_->CentralPanel->geometry(), QRect(260, 14, 1400, 1050));

  TChessBrd& board = Board();
  EXPECT_EQ(board.SizeOfSquare(), 94);
  EXPECT_EQ(board.size(), QSize(752, 752));
  // Where the frame picture leaves room for the squares, so its letters stand by the files.
  const QPoint frameAt = window_->BoardFrame->pos();
  EXPECT_EQ(frameAt, QPoint(252, 25));
  EXPECT_EQ(board.geometry(), BoardInFrame({1.75, 1}).translated(frameAt));
  EXPECT_EQ(board.pos(), QPoint(252 + 72, 25 + 68));
  EXPECT_EQ(board.LineStyle().Width, 2);
  EXPECT_EQ(board.DragThreshold(), 9);
  // The piece set drawn for the 94-pixel square: cells of round(94 x 40 / 54) = 70 pixels.
  EXPECT_EQ(board.CustomPieceSet().Width(), 6 * 70);
  EXPECT_EQ(window_->MoveList->font().pixelSize(), 19);
  EXPECT_EQ(window_->WhoseMoveLine->font().pixelSize(), 21);
  EXPECT_EQ(window_->ListLineHeight(), 25);
}

TEST_F(ScaledWindowTest, AMoveIsPlayedByMouseAt1Point75) {
  Click(window_->PlayWhiteArea);
  ASSERT_FALSE(window_->ClickShield->isVisible());
  Board().SetComputerPlaysBlack(false);
  // Short of the scaled threshold (9 pixels) the press is still a click, not a drag.
  Press(SquareCentre(E2));
  MoveTo(SquareCentre(E2) + QPoint(8, 0));
  EXPECT_FALSE(Board().Dragging());
  MoveTo(SquareCentre(E2) + QPoint(9, 0));
  EXPECT_TRUE(Board().Dragging());
  MoveTo(SquareCentre(E4));
  Release(SquareCentre(E4));
  Settle();
  EXPECT_EQ(Board().Position().substr(32, 8), "    P   ");
  EXPECT_EQ(ListLines(), QStringList{"1. e4"});
}

TEST_F(ScaledWindowTest, EveryElementLiesAtItsRectangleTimesTheFactor) {
  for (const double factor : AllFactors()) {
    SCOPED_TRACE(factor);
    window_->SetScale(factor);
    EXPECT_EQ(window_->CentralPanel->size(), ScaledLayoutSize(factor));
    EXPECT_EQ(window_->ExitArea->geometry(), ScaledRect(kExit.area, factor));
    EXPECT_EQ(window_->NewGameArea->geometry(), ScaledRect(kNewGame.area, factor));
    EXPECT_EQ(window_->NextArea->geometry(), ScaledRect(kNext.area, factor));
    EXPECT_EQ(window_->MoveList->geometry(), ScaledRect(kMoveList, factor));
    EXPECT_EQ(window_->NewGamePanel->geometry(), ScaledRect(kNewGamePanel, factor));
    EXPECT_EQ(window_->CancelArea->geometry(), ScaledRect(kCancel.area, factor));
    EXPECT_EQ(window_->LevelTick->pos(),
              ScaledRect({kTickLeft, kTickTops[2], 1, 1}, factor).topLeft());
    EXPECT_EQ(Board().SizeOfSquare(), SquareSize(factor));
    EXPECT_EQ(Board().geometry(), BoardInFrame({factor, 1}).translated(window_->BoardFrame->pos()));
    // Every element of the panels inside them: nothing cut off or left at its factor-1 place.
    for (QWidget* panel : {window_->CentralPanel, window_->NewGamePanel}) {
      for (QWidget* element : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (element == window_->Background || element == window_->NewGameBackground) continue;
        EXPECT_TRUE(panel->rect().contains(element->geometry()))
            << element->metaObject()->className() << " at " << element->x() << ", " << element->y();
      }
    }
  }
}

TEST_F(ScaledWindowTest, APickedLevelMovesItsMarksByTheFactor) {
  Click(window_->LevelArea(TLevel::Master));
  EXPECT_EQ(window_->LevelTick->pos(), ScaledRect({kTickLeft, kTickTops[4], 1, 1}, 1.75).topLeft());
  Click(window_->PlayWhiteArea);
  EXPECT_EQ(window_->LevelMarker->pos(),
            ScaledRect({kLevelMarkers[4], kLevelMarkerSize}, 1.75).topLeft());
}

// Each picture is drawn at the size it is shown: the label shows it from its corner, unscaled,
// at the screen's pixel ratio, and its size is the factor-1 picture's times the factor.
TEST_F(ScaledWindowTest, NoPictureIsEnlarged) {
  for (const double factor : {1.0, 1.75, 2.5}) {
    SCOPED_TRACE(factor);
    window_->SetScale(factor);
    int pictures = 0;
    for (const QLabel* label : window_->findChildren<QLabel*>()) {
      const QPixmap pixmap = label->pixmap();
      if (pixmap.isNull()) continue;
      ++pictures;
      EXPECT_FALSE(label->hasScaledContents());
      EXPECT_EQ(pixmap.devicePixelRatio(), window_->devicePixelRatio());
      const QVariant resource = label->property("pictureResource");
      if (!resource.isValid()) {
        // The board frame, drawn for eight of the board's whole squares.
        EXPECT_EQ(pixmap.size(), BoardFrameSize({factor, 1}));
        continue;
      }
      const QSize designSize = QPixmap(resource.toString()).size();
      const QSize shown = pixmap.deviceIndependentSize().toSize();
      EXPECT_LE(std::abs(shown.width() - designSize.width() * factor), 1)
          << resource.toString().toStdString();
      EXPECT_LE(std::abs(shown.height() - designSize.height() * factor), 1)
          << resource.toString().toStdString();
    }
    EXPECT_GE(pictures, 5);
  }
}

TEST_F(ScaledWindowTest, F11MakesANormalWindowWhoseLayoutFollowsItsSize) {
  PressF11();
  ASSERT_TRUE(window_->InWindow());
  EXPECT_FALSE(window_->windowFlags() & Qt::FramelessWindowHint);
  // No window manager here: the free part of the screen is all of it.
  EXPECT_EQ(window_->size(), QSize(1400, 1050));
  EXPECT_EQ(window_->Scale(), 1.75);
  EXPECT_EQ(window_->minimumSize(), QSize(800, 600));
  EXPECT_TRUE(QSettings().value("inWindow").toBool());

  window_->resize(1100, 900);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_->Scale() == 1.25; }, 30000)) << window_->Scale();
  EXPECT_EQ(window_->CentralPanel->geometry(), QRect(50, 75, 1000, 750));
  window_->resize(820, 620);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_->Scale() == 1; }, 30000)) << window_->Scale();
  const QRect windowed = window_->geometry();

  // Back to full screen at the screen's factor, and then to the same window again.
  PressF11();
  EXPECT_FALSE(window_->InWindow());
  EXPECT_EQ(window_->geometry(), QRect(0, 0, 1920, 1080));
  EXPECT_EQ(window_->Scale(), 1.75);
  EXPECT_FALSE(QSettings().value("inWindow").toBool());
  PressF11();
  EXPECT_EQ(window_->geometry(), windowed);
  EXPECT_EQ(window_->Scale(), 1);
}

TEST_F(ScaledWindowTest, APinnedFactorHoldsWhateverTheScreen) {
  window_->SetPinnedScale(1.0);
  window_->ShowCoveringScreen();
  EXPECT_EQ(window_->Scale(), 1);
  EXPECT_EQ(Board().geometry(), QRect(185, 53, 432, 432).translated(0, 0));
  EXPECT_EQ(Board().SizeOfSquare(), 54);
  EXPECT_EQ(window_->CentralPanel->pos(), QPoint(560, 239));
}

TEST_F(ScaledWindowTest, FollowsTheScreenItIsMovedTo) {
  QScreen* const wide = QGuiApplication::primaryScreen();
  QScreen* const second = QGuiApplication::screenAt({1920, 0});
  ASSERT_TRUE(second && second != wide);
  ASSERT_EQ(second->geometry(), QRect(1920, 0, 1280, 1024));
  window_->windowHandle()->setScreen(second);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_->Scale() == 1.5; }, 5000));
  EXPECT_EQ(window_->geometry(), second->geometry()) << "it covers its new screen";
  EXPECT_EQ(Board().SizeOfSquare(), SquareSize(1.5));
  EXPECT_EQ(window_->Background->pixmap().size(), QSize(1200, 900)) << "drawn again at 1.5";
  Click(window_->PlayWhiteArea);
  Board().SetComputerPlaysBlack(false);
  Press(SquareCentre(E2));
  MoveTo(SquareCentre(E4));
  Release(SquareCentre(E4));
  Settle();
  EXPECT_EQ(ListLines(), QStringList{"1. e4"}) << "a move by mouse at the new factor";

  window_->windowHandle()->setScreen(wide);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_->Scale() == 1.75; }, 5000));
  EXPECT_EQ(window_->geometry(), wide->geometry());
  EXPECT_EQ(Board().SizeOfSquare(), 94);
}

}  // namespace

// A 1920 x 1080 screen for the offscreen platform, with a 1280 x 1024 one to its right.
int main(int argc, char** argv) {
  // The wide screen is the primary one (FillsA1920By1080ScreenAt1Point75 checks it).
  return RunTestsOnScreens(
      argc, argv,
      R"({"screens": [{"name": "a-wide", "x": 0, "y": 0, "width": 1920, "height": 1080,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                {"name": "b-side", "x": 1920, "y": 0, "width": 1280, "height": 1024,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
}
