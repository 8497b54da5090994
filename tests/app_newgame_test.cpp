// The new-game panel: levels, the three game modes, CANCEL, and NEW GAME reopening the panel.
#include "tests/app_fixture.h"

TEST_F(WindowTest, LevelsMoveOnlyThePanelTickUntilAGameStarts) {
  const struct {
    TActiveArea* TForm1::*area;
    TLevel level;
    int picVTop;
    int depth;
    QPoint vm;
  } levels[] = {
      {&TForm1::CmdNovato, TLevel::Novice, 56, 1, {82, 231}},
      {&TForm1::CmdFacil, TLevel::Middle, 78, 2, {82, 246}},
      {&TForm1::CmdMedio, TLevel::Normal, 100, 3, {74, 261}},
      {&TForm1::CmdDificil, TLevel::Difficult, 122, 4, {71, 276}},
      {&TForm1::CmdExperiente, TLevel::Master, 144, 5, {78, 291}},
  };
  for (const auto& l : levels) {
    SCOPED_TRACE(l.depth);
    Click(form_->CmdNovoJogo);
    Click(form_.get()->*l.area);
    EXPECT_EQ(form_->PendingLevel(), l.level);
    EXPECT_EQ(form_->PicV->pos(), QPoint(208, l.picVTop));
    // A click on the tick itself goes to the level area above it.
    ClickAt(form_->Panel1, form_->PicV->geometry().center());
    EXPECT_EQ(form_->PendingLevel(), l.level);

    Click(form_->CmdBrancas);
    EXPECT_EQ(Board().SearchDepth(), l.depth);
    EXPECT_EQ(form_->vm->pos(), l.vm);
    EXPECT_TRUE(form_->vm->isVisible());
  }
}

TEST_F(WindowTest, CancelKeepsThePendingLevelButNotTheGamesDepth) {
  Click(form_->CmdDificil);
  Click(form_->CmdCancelar);
  EXPECT_EQ(TakeSounds(), (QStringList{"bip.wav", "abre.wav"}));
  // Play goes on with the board's configuration: White a person, Black the computer at depth 1.
  EXPECT_EQ(Board().SearchDepth(), 1);
  EXPECT_TRUE(Board().ComputerPlaysBlack());
  EXPECT_FALSE(Board().ComputerPlaysWhite());
  EXPECT_EQ(form_->vm->pos(), QPoint(74, 261));

  Click(form_->CmdNovoJogo);
  EXPECT_TRUE(form_->Panel1->isVisible());
  EXPECT_TRUE(form_->Mask->isVisible());
  EXPECT_EQ(form_->PicV->pos(), QPoint(208, 122));
  EXPECT_EQ(TakeSounds(), QStringList{"bip.wav"});
}

TEST_F(WindowTest, BlackTurnsTheBoardAndTheComputerOpensAtThePendingDepth) {
  Click(form_->CmdFacil);
  Click(form_->CmdPretas);
  EXPECT_FALSE(form_->Panel1->isVisible());
  EXPECT_FALSE(form_->Mask->isVisible());
  EXPECT_TRUE(Board().ComputerPlaysWhite());
  EXPECT_FALSE(Board().ComputerPlaysBlack());
  EXPECT_EQ(Board().SearchDepth(), 2);
  EXPECT_TRUE(Board().WhiteOnTop());
  EXPECT_EQ(form_->Brd->pixmap().cacheKey(), form_->Brd1.cacheKey());
  EXPECT_EQ(form_->vm->pos(), QPoint(82, 246));

  // The engine, playing White, makes the first move by itself; the window hears and lists it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form_->ListBox1->count() == 1; }, 30000));
  EXPECT_FALSE(Board().WhiteToMove());
  EXPECT_EQ(TakeSounds(), (QStringList{"bip.wav", "abre.wav", "Place.wav"}));
}

TEST_F(WindowTest, ModesSwitchTheSidesTheMarkersAndTheOrientation) {
  Click(form_->CmdPretas);
  Click(form_->CmdNovoJogo);
  Click(form_->Cmd2Jogadors);
  // Two players: nobody is the computer, Black stays at the bottom, the markers swap.
  EXPECT_FALSE(Board().ComputerPlaysWhite());
  EXPECT_FALSE(Board().ComputerPlaysBlack());
  EXPECT_TRUE(Board().WhiteOnTop());
  EXPECT_EQ(form_->Brd->pixmap().cacheKey(), form_->Brd1.cacheKey());
  EXPECT_FALSE(form_->vm->isVisible());
  EXPECT_TRUE(form_->hvh->isVisible());
  EXPECT_TRUE(Board().WhiteToMove());
  EXPECT_EQ(form_->ListBox1->count(), 0);

  Click(form_->CmdNovoJogo);
  Click(form_->CmdBrancas);
  EXPECT_FALSE(Board().ComputerPlaysWhite());
  EXPECT_TRUE(Board().ComputerPlaysBlack());
  EXPECT_FALSE(Board().WhiteOnTop());
  EXPECT_EQ(form_->Brd->pixmap().cacheKey(), form_->Brd2.cacheKey());
  EXPECT_TRUE(form_->vm->isVisible());
  EXPECT_FALSE(form_->hvh->isVisible());
}

TEST_F(WindowTest, NewGameClearsTheBoardAndTheList) {
  Click(form_->Cmd2Jogadors);
  Play({{E2, E4}, {E7, E5}});
  ASSERT_EQ(form_->ListBox1->count(), 2);
  Click(form_->CmdNovoJogo);
  EXPECT_EQ(form_->ListBox1->count(), 2) << "the game stays until a mode is chosen";
  Click(form_->Cmd2Jogadors);
  EXPECT_EQ(form_->ListBox1->count(), 0);
  EXPECT_EQ(Board().Position().substr(48), "PPPPPPPPRNBQKBNR");
}

TEST_F(WindowTest, NewGameStopsTheEngineAndCancelLetsItGoOn) {
  Click(form_->CmdExperiente);
  Click(form_->CmdPretas);
  Click(form_->CmdNovoJogo);
  EXPECT_FALSE(Board().Thinking()) << "the search is stopped before the panel opens";
  EXPECT_TRUE(form_->Panel1->isVisible());
  Click(form_->CmdCancelar);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form_->ListBox1->count() == 1; }, 60000));
  EXPECT_EQ(Board().SearchDepth(), 5);
}
