// The window shown as a normal window (--window): a title bar, the 800 x 600 layout as its size
// and its least size, the central panel centred as the player resizes it, and the game playable
// in it.
#include <memory>

#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include "app/game_window.h"
#include "tests/app_fixture.h"

namespace {

class WindowModeTest : public testing::Test {
 protected:
  WindowModeTest() {
    // Set before the window is made, so that any standard path it looks up is already the test
    // location and not the user's own folder.
    QStandardPaths::setTestModeEnabled(true);
    window_ = std::make_unique<GameWindow>(std::make_unique<RecordingSound>(),
                                           std::make_unique<RecordingLinks>());
    window_->ShowInWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
  // Sends the click to the native window at the element's centre, so Qt picks the widget under
  // that point; an element covered by another would not get it.
  void Click(QWidget* element) {
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {},
                      element->mapTo(window_.get(), element->rect().center()));
  }

  std::unique_ptr<GameWindow> window_;
};

TEST_F(WindowModeTest, IsANormalWindowTheSizeOfTheLayout) {
  EXPECT_FALSE(window_->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(window_->isFullScreen());
  EXPECT_EQ(window_->size(), QSize(800, 600));
  EXPECT_EQ(window_->minimumSize(), QSize(800, 600));
  EXPECT_EQ(window_->CentralPanel->pos(), QPoint(0, 0));
}

TEST_F(WindowModeTest, ThePanelStaysCentredAndTheWindowNoSmallerThanTheLayout) {
  // The odd width pins the rounding: (1001 - 800) / 2 gives 100, the half pixel dropped, and (700
  // - 600) / 2 gives 50.
  window_->resize(1001, 700);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return window_->CentralPanel->pos() == QPoint(100, 50); }, 30000))
      << "panel at " << window_->CentralPanel->x() << ", " << window_->CentralPanel->y();
  // The minimum size bounds the request at once, so the size is checked without waiting.
  window_->resize(640, 480);
  EXPECT_EQ(window_->size(), QSize(800, 600));
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_->CentralPanel->pos() == QPoint(0, 0); }, 30000));
}

TEST_F(WindowModeTest, TheGameIsPlayedInIt) {
  window_->resize(1000, 700);
  // Lets pending resize events run first, since Click works out its point from where the panel
  // stands now.
  QTest::qWait(0);
  Click(window_->PlayWhiteArea);
  EXPECT_FALSE(window_->NewGamePanel->isVisible());
  EXPECT_FALSE(window_->ClickShield->isVisible());
  EXPECT_TRUE(window_->Board->PerformMove(E2, E4));
  EXPECT_EQ(window_->MoveList->HalfMoveCount(), 1);
}

}  // namespace
