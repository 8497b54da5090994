// The chess clock through the window, on a time source the test moves: the panel's TIME row,
// the clocks shown, when they run and stand, the increment, a take-back, the flag against a
// person with its draw case, the game kept between runs, and a game opened with clock comments.
#include <QTemporaryDir>

#include "app/remembered.h"
#include "tests/app_fixture.h"
#include "tests/fake_time.h"

namespace {

const QString kData = QStringLiteral(BRENVIK_TEST_DATA "/pgn/");

class ClockTest : public WindowTest {
 protected:
  ClockTest() { window_->SetTimeSource(time_); }
  // A game of two players on the control given (minutes + seconds).
  void StartTwoPlayers(int minutes, int seconds) {
    ASSERT_TRUE(window_->SetCustomTimeControl(minutes, seconds));
    window_->NewGameClick();
    window_->TwoPlayersClick();
    Settle();
  }
  // What the clocks show, White's first: "3:00 / 2:57", or "" while they are hidden.
  QString Shown() const {
    const TClockDisplay* white =
        window_->TopClock->White() ? window_->TopClock : window_->BottomClock;
    const TClockDisplay* black =
        white == window_->TopClock ? window_->BottomClock : window_->TopClock;
    if (!white->isVisible()) return "";
    EXPECT_TRUE(black->isVisible());
    return white->Text() + " / " + black->Text();
  }
  std::optional<bool> Running() const { return window_->Clock().Running(); }
  // Reopens the window on the game kept, on the test's time.
  void Reopen() {
    Open();
    window_->SetTimeSource(time_);
    Settle();
  }

  FakeTime time_;
};

TEST_F(ClockTest, WithoutAClockNothingShowsAndNothingWaits) {
  EXPECT_EQ(window_->PendingTimeControl(), std::nullopt) << "NO CLOCK by default";
  EXPECT_EQ(window_->TimeControlText->text(), "NO CLOCK");
  window_->TwoPlayersClick();
  Play({{E2, E4}, {E7, E5}});
  time_.Advance(60'000);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Running(), std::nullopt);
  EXPECT_EQ(time_.Waiting(), 0) << "no timer runs without a clock";
  EXPECT_EQ(Kept().Game.Tag("TimeControl"), "-");
}

TEST_F(ClockTest, ThePanelOffersPresetsAndACustomControlWithinBounds) {
  window_->NewGameClick();
  window_->TimeControlStepClick(-1);
  EXPECT_EQ(window_->PendingTimeControl(), std::nullopt) << "NO CLOCK is the first step";
  QStringList seen;
  for (int i = 0; i < 8; ++i) {
    window_->TimeControlStepClick(1);
    seen << window_->TimeControlText->text();
  }
  EXPECT_EQ(seen, (QStringList{"1+0", "3+2", "5+0", "10+0", "15+10", "30+0", "90+30", "90+30"}));
  EXPECT_EQ(window_->LongerTimeArea->Name(), "LONGER TIME, NOW 90+30");

  for (const auto& [minutes, seconds] : {std::pair{0, 0}, {181, 0}, {5, 61}, {5, -1}})
    EXPECT_FALSE(window_->SetCustomTimeControl(minutes, seconds)) << minutes << "+" << seconds;
  EXPECT_EQ(window_->TimeControlText->text(), "90+30") << "a refused control changes nothing";
  ASSERT_TRUE(window_->SetCustomTimeControl(45, 15));
  EXPECT_EQ(window_->TimeControlText->text(), "45+15");
  EXPECT_EQ(LoadRememberedChoices().Clock, (TimeControl{45 * 60'000, 15'000}));
  window_->TimeControlStepClick(-1);
  EXPECT_EQ(window_->TimeControlText->text(), "90+30");
  window_->TimeControlStepClick(1);
  EXPECT_EQ(window_->TimeControlText->text(), "45+15") << "the custom control is the last step";
  Reopen();
  EXPECT_EQ(window_->TimeControlText->text(), "45+15") << "kept between runs";
}

TEST_F(ClockTest, APersonLosesOnTimeAndTheGameStaysFinished) {
  StartTwoPlayers(1, 0);
  EXPECT_EQ(Shown(), "1:00 / 1:00");
  time_.Advance(30'000);
  EXPECT_EQ(Running(), std::nullopt) << "nothing runs before White's first move";
  Play({{E2, E4}});
  EXPECT_EQ(Running(), false);
  time_.Advance(50'000);
  EXPECT_EQ(Shown(), "1:00 / 0:10");
  time_.Advance(900);
  EXPECT_EQ(Shown(), "1:00 / 9.1");
  EXPECT_TRUE(window_->BottomClock->Warning() || window_->TopClock->Warning());
  EXPECT_EQ(window_->TopClock->accessibleName(), "BLACK CLOCK 9 SECONDS");
  TakeSounds();
  time_.Advance(9'100);
  EXPECT_EQ(Shown(), "1:00 / 0.0");
  EXPECT_EQ(window_->ResultBanner->Text(), "BLACK LOST ON TIME - WHITE WINS");
  EXPECT_EQ(TakeSounds(), QStringList{"Mate.wav"});
  EXPECT_EQ(Running(), std::nullopt);
  EXPECT_FALSE(Board().IsLegalMove(E7, E5));
  Settle();
  const SavedGame kept = Kept();
  EXPECT_EQ(kept.Game.Tag("Result"), "1-0");
  EXPECT_EQ(kept.Game.Tag("Termination"), "time forfeit");
  EXPECT_EQ(kept.Game.Tag("TimeControl"), "60+0");

  Reopen();
  EXPECT_EQ(window_->ResultBanner->Text(), "BLACK LOST ON TIME - WHITE WINS");
  EXPECT_EQ(Shown(), "1:00 / 0.0");
  time_.Advance(5000);
  EXPECT_EQ(Running(), std::nullopt);
  // A take-back drops the flag: from the start, White's move again, Black's clock runs again.
  window_->BackClick();
  Play({{D2, D4}});
  EXPECT_EQ(window_->ResultBanner->isVisible(), false);
  EXPECT_EQ(Shown(), "1:00 / 1:00");
  EXPECT_EQ(Running(), false);
}

TEST_F(ClockTest, AFlagAgainstALoneMinorPieceIsADraw) {
  StartTwoPlayers(1, 0);
  SetUpFen("4k3/8/8/8/8/8/8/Q3K3 b - - 0 1");
  Play({{E8, D8}});
  time_.Advance(60'000);  // White's flag; Black has a bare king
  EXPECT_EQ(window_->ResultBanner->Text(), "DRAW - TIME OUT WITH INSUFFICIENT MATERIAL");
  Settle();
  EXPECT_EQ(Kept().Game.Tag("Result"), "1/2-1/2");
  EXPECT_EQ(Kept().Game.Tag("Termination"), "time forfeit");
}

TEST_F(ClockTest, IncrementsPausesAndATakeBackThatRestoresBothClocks) {
  StartTwoPlayers(3, 2);
  Play({{E2, E4}});
  EXPECT_EQ(Shown(), "3:02 / 3:00") << "the increment after White's first move";
  time_.Advance(5000);
  Play({{E7, E5}});
  EXPECT_EQ(Shown(), "3:02 / 2:57");
  time_.Advance(3000);
  const double beforeMove = time_.Now();
  Play({{G1, F3}});
  ASSERT_GT(time_.Now(), beforeMove) << "the knight glides on the test's time";
  EXPECT_EQ(Shown(), "3:01 / 2:57") << "the glide is charged to no one";
  EXPECT_EQ(Running(), false);

  // The panel, the key help and a dialog stop the clock while open.
  window_->NewGameClick();
  EXPECT_EQ(Running(), std::nullopt);
  time_.Advance(20'000);
  window_->CancelClick();
  EXPECT_EQ(Running(), false);
  window_->HelpKey();
  EXPECT_EQ(Running(), std::nullopt);
  time_.Advance(20'000);
  window_->HelpKey();
  EXPECT_EQ(Running(), false);
  time_.Advance(1000);
  EXPECT_EQ(Shown(), "3:01 / 2:56");

  // Stepping back shows the times of each position and stops the clock.
  window_->BackClick();
  EXPECT_EQ(Shown(), "3:02 / 2:57");
  EXPECT_EQ(Running(), std::nullopt);
  window_->BackClick();
  EXPECT_EQ(Shown(), "3:02 / 3:00");
  time_.Advance(30'000);
  // Another move from there: both clocks as they were, then Black's increment.
  Play({{C7, C5}});
  EXPECT_EQ(Shown(), "3:02 / 3:02");
  EXPECT_EQ(Running(), true);
  time_.Advance(500);
  window_->NextClick();  // nothing further: the new line ends here
  EXPECT_EQ(Shown(), "3:01 / 3:02");
}

TEST_F(ClockTest, TheGameKeptHoldsBothTimesAndRunsOnOncePlayResumes) {
  StartTwoPlayers(5, 0);
  Play({{E2, E4}});
  time_.Advance(12'300);
  Play({{E7, E5}});
  time_.Advance(4'000);
  Settle();
  window_->SaveGameNow();
  const SavedGame kept = Kept();
  ASSERT_TRUE(kept.ClockNow.has_value());
  EXPECT_EQ(*kept.ClockNow, (ClockTimes{296'000, 287'700}));
  EXPECT_EQ(kept.Game.Clocks, (std::vector<std::optional<int>>{300'000, 287'000}));

  Reopen();
  EXPECT_EQ(Shown(), "4:56 / 4:47");
  time_.Advance(10'000);
  EXPECT_EQ(Running(), std::nullopt) << "the side to move waits for a move or PLAY";
  window_->PlayClick();
  EXPECT_EQ(Running(), true);
  time_.Advance(6'000);
  EXPECT_EQ(Shown(), "4:50 / 4:47");
  // Closed while White's clock runs: the time it ran is kept too.
  Reopen();
  EXPECT_EQ(Shown(), "4:50 / 4:47");
}

TEST_F(ClockTest, AnOpenedGameShowsItsClockTimesAndPlaysOnWithout) {
  ASSERT_TRUE(window_->OpenGameFile(kData + "clocks.pgn"));
  Settle();
  EXPECT_FALSE(window_->Clock().On());
  // The last move's clock comment cannot be read: the times before it stand.
  EXPECT_EQ(Shown(), "9.3 / 2:21");
  EXPECT_FALSE(window_->ClockNote().isEmpty());
  EXPECT_TRUE(window_->WhoseMoveLine->text().contains(window_->ClockNote()));
  window_->BackClick();
  window_->BackClick();  // after 4. Ba4
  EXPECT_EQ(Shown(), "9.3 / 2:40");
  window_->MoveListClick(0);  // after 1. e4
  EXPECT_EQ(Shown(), "3:01 / 3:00") << "Black's time before its first move is the base";
  time_.Advance(10'000);
  EXPECT_EQ(Running(), std::nullopt);

  // Saved again, the times go with it.
  QTemporaryDir folder;
  ASSERT_TRUE(window_->SaveGameFile(folder.filePath("again.pgn")));
  std::string text;
  QString error;
  ASSERT_TRUE(LoadTextFile(folder.filePath("again.pgn"), text, error));
  EXPECT_NE(text.find("1. e4 {[%clk 0:03:01]} e5 {[%clk 0:03:00]}"), std::string::npos) << text;
  EXPECT_NE(text.find("[TimeControl \"180+2\"]"), std::string::npos);
}

}  // namespace
