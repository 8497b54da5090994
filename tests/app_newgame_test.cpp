// The new-game panel: levels, the three game modes, CANCEL, and NEW GAME reopening the panel.
#include "tests/app_fixture.h"

TEST_F(WindowTest, LevelsMoveOnlyThePanelTickUntilAGameStarts) {
  const struct {
    TLevel level;
    int tickTop;
    int depth;
    QPoint marker;
  } levels[] = {
      {TLevel::Novice, 56, 1, {82, 231}},  {TLevel::Middle, 78, 2, {82, 246}},
      {TLevel::Normal, 100, 3, {74, 261}}, {TLevel::Difficult, 122, 4, {71, 276}},
      {TLevel::Master, 144, 5, {78, 291}},
  };
  for (const auto& l : levels) {
    SCOPED_TRACE(l.depth);
    Click(window_->NewGameArea);
    Click(window_->LevelArea(l.level));
    EXPECT_EQ(window_->PendingLevel(), l.level);
    EXPECT_EQ(window_->LevelTick->pos(), QPoint(208, l.tickTop));
    // A click on the tick itself goes to the level area above it.
    ClickAt(window_->NewGamePanel, window_->LevelTick->geometry().center());
    EXPECT_EQ(window_->PendingLevel(), l.level);

    Click(window_->PlayWhiteArea);
    EXPECT_EQ(Board().SearchDepth(), l.depth);
    EXPECT_EQ(window_->LevelMarker->pos(), l.marker);
    EXPECT_TRUE(window_->LevelMarker->isVisible());
  }
}

TEST_F(WindowTest, CancelKeepsThePendingLevelButNotTheGamesDepth) {
  Click(window_->LevelArea(TLevel::Difficult));
  Click(window_->CancelArea);
  EXPECT_EQ(TakeSounds(), (QStringList{"bip.wav", "abre.wav"}));
  // Play goes on with the game behind the panel: White a person, Black the computer at the
  // level it started with (NORMAL, the level marked at start).
  EXPECT_EQ(Board().SearchDepth(), 3);
  EXPECT_TRUE(Board().ComputerPlaysBlack());
  EXPECT_FALSE(Board().ComputerPlaysWhite());
  EXPECT_EQ(window_->LevelMarker->pos(), QPoint(74, 261));

  Click(window_->NewGameArea);
  EXPECT_TRUE(window_->NewGamePanel->isVisible());
  EXPECT_TRUE(window_->ClickShield->isVisible());
  EXPECT_EQ(window_->LevelTick->pos(), QPoint(208, 122));
  EXPECT_EQ(TakeSounds(), QStringList{"bip.wav"});
}

TEST_F(WindowTest, BlackTurnsTheBoardAndTheComputerOpensAtThePendingDepth) {
  Click(window_->LevelArea(TLevel::Middle));
  Click(window_->PlayBlackArea);
  EXPECT_FALSE(window_->NewGamePanel->isVisible());
  EXPECT_FALSE(window_->ClickShield->isVisible());
  EXPECT_TRUE(Board().ComputerPlaysWhite());
  EXPECT_FALSE(Board().ComputerPlaysBlack());
  EXPECT_EQ(Board().SearchDepth(), 2);
  EXPECT_TRUE(Board().WhiteOnTop());
  EXPECT_EQ(window_->BoardFrame->pixmap().cacheKey(), window_->FrameBlackAtBottom.cacheKey());
  EXPECT_EQ(window_->LevelMarker->pos(), QPoint(82, 246));

  // The engine, playing White, makes the first move by itself; the window hears and lists it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return HalfMovesListed() == 1; }, 30000));
  EXPECT_FALSE(Board().WhiteToMove());
  EXPECT_EQ(TakeSounds(), (QStringList{"bip.wav", "abre.wav", "Place.wav"}));
}

TEST_F(WindowTest, ModesSwitchTheSidesTheMarkersAndTheOrientation) {
  Click(window_->PlayBlackArea);
  Click(window_->NewGameArea);
  Click(window_->TwoPlayersArea);
  // Two players: nobody is the computer, White at the bottom, the markers swap.
  EXPECT_FALSE(Board().ComputerPlaysWhite());
  EXPECT_FALSE(Board().ComputerPlaysBlack());
  EXPECT_FALSE(Board().WhiteOnTop());
  EXPECT_EQ(window_->BoardFrame->pixmap().cacheKey(), window_->FrameWhiteAtBottom.cacheKey());
  EXPECT_FALSE(window_->LevelMarker->isVisible());
  EXPECT_TRUE(window_->TwoPlayersPicture->isVisible());
  EXPECT_TRUE(Board().WhiteToMove());
  EXPECT_EQ(HalfMovesListed(), 0);

  // Turned by hand, a two-player game still starts with White at the bottom.
  Click(window_->RotateBoardArea);
  Click(window_->NewGameArea);
  Click(window_->TwoPlayersArea);
  EXPECT_FALSE(Board().WhiteOnTop());

  Click(window_->NewGameArea);
  Click(window_->PlayWhiteArea);
  EXPECT_FALSE(Board().ComputerPlaysWhite());
  EXPECT_TRUE(Board().ComputerPlaysBlack());
  EXPECT_FALSE(Board().WhiteOnTop());
  EXPECT_EQ(window_->BoardFrame->pixmap().cacheKey(), window_->FrameWhiteAtBottom.cacheKey());
  EXPECT_TRUE(window_->LevelMarker->isVisible());
  EXPECT_FALSE(window_->TwoPlayersPicture->isVisible());
}

TEST_F(WindowTest, NewGameClearsTheBoardAndTheList) {
  Click(window_->TwoPlayersArea);
  Play({{E2, E4}, {E7, E5}});
  ASSERT_EQ(HalfMovesListed(), 2);
  Click(window_->NewGameArea);
  EXPECT_EQ(HalfMovesListed(), 2) << "the game stays until a mode is chosen";
  Click(window_->TwoPlayersArea);
  EXPECT_EQ(HalfMovesListed(), 0);
  EXPECT_EQ(Board().Position().substr(48), "PPPPPPPPRNBQKBNR");
}

TEST_F(WindowTest, NewGameStopsTheEngineAndCancelLetsItGoOn) {
  Click(window_->LevelArea(TLevel::Master));
  Click(window_->PlayBlackArea);
  Click(window_->NewGameArea);
  EXPECT_FALSE(Board().Thinking()) << "the search is stopped before the panel opens";
  EXPECT_TRUE(window_->NewGamePanel->isVisible());
  Click(window_->CancelArea);
  EXPECT_TRUE(QTest::qWaitFor([&] { return HalfMovesListed() == 1; }, 60000));
  EXPECT_EQ(Board().SearchDepth(), 5);
}
