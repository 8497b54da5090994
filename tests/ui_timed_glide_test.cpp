// The glide of a set duration: frames paced by the screen's refresh, the piece's place by the
// clock, from where it stands to where it will stand, and the thread asleep between frames. The
// glides run on a clock the test owns (a sleep moves it on at once), but for the one test that
// looks at how the real clock's thread waits.
#include <time.h>

#include <chrono>
#include <cmath>

#include <QElapsedTimer>
#include <QTimer>

#include "tests/fake_time.h"
#include "tests/ui_board_window.h"

namespace {

// Squares of 54 with the 40-pixel stand-in pieces: a piece stands 7 pixels into its square.
class TimedGlide : public BoardWindow {
 protected:
  void SetUp() override {
    BoardWindow::SetUp();
    board_->resize(8 * 54 + 48, 8 * 54 + 48);
    board_->Paint();
    ASSERT_EQ(board_->SizeOfSquare(), 54);
    board_->SetTimeSource(time_);
    board_->DragImage().OnMoved = [this](QPoint at) {
      overlayAt_.push_back(at);
      frameAt_.push_back(board_->TimeSource().Now() - start_);
    };
  }

  // Where the piece of a square stands, in the window.
  QPoint Rest(Square s) const { return board_->SquareOrigin(s) + QPoint(kLeft + 7, kTop + 7); }
  // Milliseconds between two refreshes of the screen.
  double Refresh() const {
    const qreal rate = window_.screen()->refreshRate() > 0 ? window_.screen()->refreshRate() : 60;
    return 1000.0 / rate;
  }
  // The most frames a glide of that many milliseconds may have: one per refresh, both ends.
  int MostFrames(int duration) const {
    return static_cast<int>(std::ceil(duration / Refresh())) + 1;
  }
  // Plays a move and times it on the board's clock, which the frames are stamped with.
  void Timed(Square from, Square to) {
    start_ = board_->TimeSource().Now();
    ASSERT_TRUE(board_->PerformMove(from, to));
    elapsed_ = board_->TimeSource().Now() - start_;
  }
  // How far along its path a knight's glide from g1 to f3 is at a frame: along the row to f1,
  // then up the column.
  double KnightShare(QPoint at) const {
    const QPoint start = Rest(G1);
    return ((start.x() - at.x()) + (start.y() - at.y())) / (54.0 + 108.0);
  }

  FakeTime time_;
  double start_ = 0;
  std::vector<double> frameAt_;  // milliseconds from the start of the move
  double elapsed_ = 0;
};

double ThreadCpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

TEST_F(TimedGlide, ThePieceGoesFromWhereItStandsToWhereItWillStand) {
  board_->SetAnimationDuration(120);
  Timed(E2, E4);
  ASSERT_GE(overlayAt_.size(), 2u);
  EXPECT_LE(static_cast<int>(overlayAt_.size()), MostFrames(120));
  EXPECT_EQ(overlayAt_.front(), Rest(E2));
  EXPECT_EQ(overlayAt_.back(), Rest(E4));
  for (std::size_t i = 1; i < overlayAt_.size(); ++i) {
    EXPECT_EQ(overlayAt_[i].x(), Rest(E2).x());
    EXPECT_LE(overlayAt_[i].y(), overlayAt_[i - 1].y()) << "frame " << i;
  }
  EXPECT_GE(elapsed_, 120.0);
  EXPECT_EQ(board_->DragImage().Overlay(), nullptr);
  // The piece is drawn where the glide left it: no jump at the end.
  const QImage screen = BoardOnScreen();
  // The image's piece covers its middle 20 x 20: from 10 to 29 pixels in.
  const QPoint image = overlayAt_.back() - QPoint(kLeft, kTop);
  EXPECT_EQ(screen.pixel(image + QPoint(10, 10)), PieceColor(0, 0));
  EXPECT_EQ(screen.pixel(image + QPoint(29, 29)), PieceColor(0, 0));
  EXPECT_NE(screen.pixel(image + QPoint(9, 9)), PieceColor(0, 0));
  EXPECT_NE(screen.pixel(image + QPoint(30, 30)), PieceColor(0, 0));
}

// The place comes from the clock: at any frame the piece has come as far along its path as the
// time gone says. A knight's path is its two legs together, so the short leg takes a third.
TEST_F(TimedGlide, AKnightsLegsShareTheTimeByTheirLength) {
  board_->SetAnimationDuration(240);
  Timed(G1, F3);
  const QPoint start = Rest(G1);
  const QPoint corner(Rest(F3).x(), start.y());
  ASSERT_EQ(static_cast<int>(overlayAt_.size()), MostFrames(240)) << "one frame per refresh";
  EXPECT_EQ(overlayAt_.front(), start);
  EXPECT_EQ(overlayAt_.back(), Rest(F3));
  EXPECT_NEAR(elapsed_, 240.0, 1e-6);
  bool turned = false;
  for (std::size_t i = 0; i < overlayAt_.size(); ++i) {
    const QPoint at = overlayAt_[i];
    turned = turned || at.y() != start.y();
    // Along the row first, then up the column, never both.
    if (turned) {
      EXPECT_EQ(at.x(), corner.x()) << "frame " << i;
    } else {
      EXPECT_EQ(at.y(), start.y()) << "frame " << i;
    }
    // Each frame due on a refresh, the last at the end; the place rounded to whole pixels.
    EXPECT_NEAR(frameAt_[i], std::min(static_cast<double>(i) * Refresh(), 240.0), 1e-6);
    EXPECT_NEAR(KnightShare(at), frameAt_[i] / 240.0, 1.0 / 162) << "frame " << i;
  }
}

// A frame that takes longer than a refresh to draw: the refreshes it covered are skipped, not
// made up for, and the piece is where the time says when each frame is drawn.
TEST_F(TimedGlide, AFrameDrawnLateSkipsTheRefreshesItTook) {
  board_->SetAnimationDuration(240);
  board_->DragImage().OnMoved = [this](QPoint at) {
    overlayAt_.push_back(at);
    frameAt_.push_back(time_.Now() - start_);
    time_.SleepFor(40);  // the drawing of this frame
  };
  Timed(G1, F3);
  // Drawn at 0, 40 ms late; the next refresh is the one at 50, and so on; the last at the end.
  const double refresh = Refresh();
  std::vector<double> expected;
  for (double at = 0; at < 240;) {
    expected.push_back(at);
    at = std::min((std::floor((at + 40) / refresh) + 1) * refresh, 240.0);
    if (at == 240.0) expected.push_back(at);
  }
  ASSERT_EQ(frameAt_.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(frameAt_[i], expected[i], 1e-6) << "frame " << i;
    EXPECT_NEAR(KnightShare(overlayAt_[i]), expected[i] / 240.0, 1.0 / 162) << "frame " << i;
  }
  EXPECT_EQ(overlayAt_.back(), Rest(F3));
}

// Between frames the thread sleeps, handling nothing: a timer that is due waits for the end.
TEST_F(TimedGlide, TheThreadSleepsBetweenFramesAndHandlesNoEvent) {
  board_->SetTimeSource(SystemTime());
  board_->SetAnimationDuration(200);
  bool timerRan = false;
  QTimer::singleShot(0, &window_, [&] { timerRan = true; });
  int timerRanDuringGlide = 0;
  board_->DragImage().OnMoved = [&](QPoint at) {
    overlayAt_.push_back(at);
    if (timerRan) ++timerRanDuringGlide;
  };
  const double cpuBefore = ThreadCpuMilliseconds();
  Timed(A2, A4);
  const double cpu = ThreadCpuMilliseconds() - cpuBefore;
  EXPECT_EQ(timerRanDuringGlide, 0);
  EXPECT_GE(elapsed_, 200.0);
  EXPECT_LT(cpu, elapsed_ / 2) << "the glide spins instead of sleeping";
  EXPECT_LE(static_cast<int>(overlayAt_.size()), MostFrames(200));
  QApplication::processEvents();
  EXPECT_TRUE(timerRan);
}

// As the game uses it: a person's drop is marked at once with no glide; the reply glides with
// the drop's squares still marked and the source square already empty, and then the marks move.
TEST_F(TimedGlide, TheMarksMoveWhenTheGlidedReplyHasLanded) {
  board_->SetShowLastMove(true);
  board_->SetAnimationDuration(100);
  // The marked squares show the tint's yellow-green over the grey squares.
  const auto tinted = [](const QImage& screen, QPoint at) {
    const QRgb c = screen.pixel(at);
    return qGreen(c) > qBlue(c) + 50;
  };
  const auto corner = [&](Square s) { return board_->SquareOrigin(s) + QPoint(3, 3); };
  DragTo(E2, Centre(E4));
  EXPECT_TRUE(overlayAt_.size() > 1 && overlayAt_.size() < 10) << "dragged, not glided";
  QImage screen = BoardOnScreen();
  EXPECT_TRUE(tinted(screen, corner(E2)));
  EXPECT_TRUE(tinted(screen, corner(E4)));

  int frames = 0;
  board_->DragImage().OnMoved = [&](QPoint) {
    if (frames++ != 2) return;
    const QImage during = Screen().copy(QRect(QPoint(kLeft, kTop), board_->size()));
    EXPECT_TRUE(tinted(during, corner(E2)));
    EXPECT_TRUE(tinted(during, corner(E4)));
    EXPECT_FALSE(tinted(during, corner(E7)));
    EXPECT_NE(during.pixel(Centre(E7)), PieceColor(1, 0)) << "the pawn has left E7";
  };
  ASSERT_TRUE(board_->PerformMove(E7, E5));
  EXPECT_GT(frames, 2);
  screen = BoardOnScreen();
  EXPECT_FALSE(tinted(screen, corner(E2)));
  EXPECT_FALSE(tinted(screen, corner(E4)));
  EXPECT_TRUE(tinted(screen, corner(E7)));
  EXPECT_TRUE(tinted(screen, corner(E5)));
  EXPECT_EQ(screen.pixel(Centre(E5)), PieceColor(1, 0));
}

// A board that is not on the screen has nothing to show: its moves do not wait for a glide.
TEST_F(TimedGlide, AHiddenBoardDoesNotGlide) {
  board_->SetAnimationDuration(200);
  board_->hide();
  ASSERT_TRUE(board_->PerformMove(E2, E4));
  EXPECT_TRUE(overlayAt_.empty());
  board_->show();
  ASSERT_TRUE(board_->PerformMove(E7, E5));
  EXPECT_FALSE(overlayAt_.empty());
}

// Back to 0, the glide is the step-paced one between the squares' corners again.
TEST_F(TimedGlide, DurationZeroKeepsTheStepPacedGlide) {
  board_->SetAnimationDuration(100);
  board_->SetAnimationDuration(0);
  ASSERT_TRUE(board_->PerformMove(E2, E3));
  ASSERT_EQ(overlayAt_.size(), 55u);  // one step a pixel, both ends
  EXPECT_EQ(overlayAt_.front(), board_->SquareOrigin(E2) + QPoint(kLeft, kTop));
  EXPECT_EQ(overlayAt_.back(), board_->SquareOrigin(E3) + QPoint(kLeft, kTop));
}

}  // namespace
