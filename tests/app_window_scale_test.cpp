// The window's factor: the largest step whose layout fits the room, the room of full screen and
// of a normal window, and a pinned factor.
#include <gtest/gtest.h>

#include "app/window_scale.h"

namespace {

struct FitCase {
  QSize room;
  double factor;
};

class FittingScaleTest : public testing::TestWithParam<FitCase> {};

TEST_P(FittingScaleTest, IsTheLargestStepThatFits) {
  EXPECT_EQ(FittingScale(GetParam().room), GetParam().factor)
      << GetParam().room.width() << " x " << GetParam().room.height();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FittingScaleTest,
    testing::Values(FitCase{{800, 600}, 1}, FitCase{{1024, 768}, 1.25}, FitCase{{1280, 1024}, 1.5},
                    FitCase{{1366, 768}, 1.25}, FitCase{{1920, 1080}, 1.75},
                    FitCase{{1920, 1200}, 2}, FitCase{{2560, 1440}, 2.25},
                    FitCase{{3840, 2160}, 3.5}, FitCase{{5120, 2880}, 4}, FitCase{{7680, 4320}, 4},
                    // Exactly the layout at a step fits it; a pixel less does not.
                    FitCase{{1000, 750}, 1.25}, FitCase{{999, 750}, 1}, FitCase{{1000, 749}, 1},
                    // Too small for even the factor-1 layout: 1, the layout cut.
                    FitCase{{640, 480}, 1}, FitCase{{0, 0}, 1}));

TEST(LayoutRoomTest, FullScreenTakesTheScreenAWindowWhatIsFreeLessItsFrame) {
  const QRect screen(0, 0, 1920, 1080);
  const QRect available(0, 32, 1920, 1048);  // a top panel
  const QMargins frame(4, 30, 4, 4);         // a title bar and thin edges
  EXPECT_EQ(LayoutRoom(true, screen, available, frame), QSize(1920, 1080));
  EXPECT_EQ(LayoutRoom(false, screen, available, frame), QSize(1912, 1014));
  // 1912 x 1014: 1.75 would need 1050 rows, so a window on this desktop is drawn at 1.5.
  EXPECT_EQ(FittingScale(LayoutRoom(false, screen, available, frame)), 1.5);
}

TEST(ChosenScaleTest, APinnedFactorWinsOverTheRoom) {
  EXPECT_EQ(ChosenScale(std::nullopt, {1920, 1080}), 1.75);
  EXPECT_EQ(ChosenScale(1.0, {1920, 1080}), 1);
  // Pinned larger than the screen: the player asked for it, the layout is cut.
  EXPECT_EQ(ChosenScale(3.0, {1280, 1024}), 3);
}

TEST(ScaledLayoutSizeTest, IsTheLayoutTimesTheFactor) {
  EXPECT_EQ(ScaledLayoutSize(1), QSize(800, 600));
  EXPECT_EQ(ScaledLayoutSize(1.75), QSize(1400, 1050));
  EXPECT_EQ(ScaledLayoutSize(3.5), QSize(2800, 2100));
}

}  // namespace
