// The new-game panel: levels, the three game modes, CANCEL, and NEW GAME reopening the panel.
#include "tests/app_fixture.h"

TEST_F(WindowTest, LevelsMoveOnlyThePanelTickUntilAGameStarts) {
  const struct {
    TActiveArea* GameWindow::*area;
    TLevel level;
    int picVTop;
    int depth;
    QPoint vm;
  } levels[] = {
      {&GameWindow::CmdNovato, TLevel::Novice, 56, 1, {82, 231}},
      {&GameWindow::CmdFacil, TLevel::Middle, 78, 2, {82, 246}},
      {&GameWindow::CmdMedio, TLevel::Normal, 100, 3, {74, 261}},
      {&GameWindow::CmdDificil, TLevel::Difficult, 122, 4, {71, 276}},
      {&GameWindow::CmdExperiente, TLevel::Master, 144, 5, {78, 291}},
  };
  for (const auto& l : levels) {
    SCOPED_TRACE(l.depth);
    Click(window_->CmdNovoJogo);
    Click(window_.get()->*l.area);
    EXPECT_EQ(window_->PendingLevel(), l.level);
    EXPECT_EQ(window_->PicV->pos(), QPoint(208, l.picVTop));
    // A click on the tick itself goes to the level area above it.
    ClickAt(window_->NewGamePanel, window_->PicV->geometry().center());
    EXPECT_EQ(window_->PendingLevel(), l.level);

    Click(window_->CmdBrancas);
    EXPECT_EQ(Board().SearchDepth(), l.depth);
    EXPECT_EQ(window_->vm->pos(), l.vm);
    EXPECT_TRUE(window_->vm->isVisible());
  }
}

TEST_F(WindowTest, CancelKeepsThePendingLevelButNotTheGamesDepth) {
  Click(window_->CmdDificil);
  Click(window_->CmdCancelar);
  EXPECT_EQ(TakeSounds(), (QStringList{"bip.wav", "abre.wav"}));
  // Play goes on with the board's configuration: White a person, Black the computer at depth 1.
  EXPECT_EQ(Board().SearchDepth(), 1);
  EXPECT_TRUE(Board().ComputerPlaysBlack());
  EXPECT_FALSE(Board().ComputerPlaysWhite());
  EXPECT_EQ(window_->vm->pos(), QPoint(74, 261));

  Click(window_->CmdNovoJogo);
  EXPECT_TRUE(window_->NewGamePanel->isVisible());
  EXPECT_TRUE(window_->ClickShield->isVisible());
  EXPECT_EQ(window_->PicV->pos(), QPoint(208, 122));
  EXPECT_EQ(TakeSounds(), QStringList{"bip.wav"});
}

TEST_F(WindowTest, BlackTurnsTheBoardAndTheComputerOpensAtThePendingDepth) {
  Click(window_->CmdFacil);
  Click(window_->CmdPretas);
  EXPECT_FALSE(window_->NewGamePanel->isVisible());
  EXPECT_FALSE(window_->ClickShield->isVisible());
  EXPECT_TRUE(Board().ComputerPlaysWhite());
  EXPECT_FALSE(Board().ComputerPlaysBlack());
  EXPECT_EQ(Board().SearchDepth(), 2);
  EXPECT_TRUE(Board().WhiteOnTop());
  EXPECT_EQ(window_->Brd->pixmap().cacheKey(), window_->Brd1.cacheKey());
  EXPECT_EQ(window_->vm->pos(), QPoint(82, 246));

  // The engine, playing White, makes the first move by itself; the window hears and lists it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_->MoveList->count() == 1; }, 30000));
  EXPECT_FALSE(Board().WhiteToMove());
  EXPECT_EQ(TakeSounds(), (QStringList{"bip.wav", "abre.wav", "Place.wav"}));
}

TEST_F(WindowTest, ModesSwitchTheSidesTheMarkersAndTheOrientation) {
  Click(window_->CmdPretas);
  Click(window_->CmdNovoJogo);
  Click(window_->Cmd2Jogadors);
  // Two players: nobody is the computer, Black stays at the bottom, the markers swap.
  EXPECT_FALSE(Board().ComputerPlaysWhite());
  EXPECT_FALSE(Board().ComputerPlaysBlack());
  EXPECT_TRUE(Board().WhiteOnTop());
  EXPECT_EQ(window_->Brd->pixmap().cacheKey(), window_->Brd1.cacheKey());
  EXPECT_FALSE(window_->vm->isVisible());
  EXPECT_TRUE(window_->hvh->isVisible());
  EXPECT_TRUE(Board().WhiteToMove());
  EXPECT_EQ(window_->MoveList->count(), 0);

  Click(window_->CmdNovoJogo);
  Click(window_->CmdBrancas);
  EXPECT_FALSE(Board().ComputerPlaysWhite());
  EXPECT_TRUE(Board().ComputerPlaysBlack());
  EXPECT_FALSE(Board().WhiteOnTop());
  EXPECT_EQ(window_->Brd->pixmap().cacheKey(), window_->Brd2.cacheKey());
  EXPECT_TRUE(window_->vm->isVisible());
  EXPECT_FALSE(window_->hvh->isVisible());
}

TEST_F(WindowTest, NewGameClearsTheBoardAndTheList) {
  Click(window_->Cmd2Jogadors);
  Play({{E2, E4}, {E7, E5}});
  ASSERT_EQ(window_->MoveList->count(), 2);
  Click(window_->CmdNovoJogo);
  EXPECT_EQ(window_->MoveList->count(), 2) << "the game stays until a mode is chosen";
  Click(window_->Cmd2Jogadors);
  EXPECT_EQ(window_->MoveList->count(), 0);
  EXPECT_EQ(Board().Position().substr(48), "PPPPPPPPRNBQKBNR");
}

TEST_F(WindowTest, NewGameStopsTheEngineAndCancelLetsItGoOn) {
  Click(window_->CmdExperiente);
  Click(window_->CmdPretas);
  Click(window_->CmdNovoJogo);
  EXPECT_FALSE(Board().Thinking()) << "the search is stopped before the panel opens";
  EXPECT_TRUE(window_->NewGamePanel->isVisible());
  Click(window_->CmdCancelar);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_->MoveList->count() == 1; }, 60000));
  EXPECT_EQ(Board().SearchDepth(), 5);
}
