// The window's keys, Escape, the key help, and the LEVEL entries on the left during a game.
#include "tests/app_fixture.h"

TEST_F(WindowTest, EachKeyRunsItsCommand) {
  // The board has the keys only once Tab gives them to it.
  EXPECT_FALSE(window_->Board->hasFocus());
  EXPECT_EQ(QApplication::focusWidget(), window_.get());
  Click(window_->TwoPlayersArea);
  Play({{E2, E4}, {E7, E5}});
  TakeSounds();

  Key(Qt::Key_Left);
  EXPECT_EQ(Board().Board()[E5], ' ');
  Key(Qt::Key_PageUp);
  EXPECT_EQ(Board().Board()[E4], ' ');
  Key(Qt::Key_Right);
  EXPECT_EQ(Board().Board()[E4], 'P');
  Key(Qt::Key_PageDown);
  EXPECT_EQ(Board().Board()[E5], 'p');
  EXPECT_EQ(TakeSounds(), (QStringList{"bip.wav", "bip.wav", "bip.wav", "bip.wav"}));

  Key(Qt::Key_R, Qt::ControlModifier);
  EXPECT_TRUE(Board().WhiteOnTop());
  EXPECT_EQ(window_->BoardFrame->pixmap().cacheKey(), window_->FrameBlackAtBottom.cacheKey());
  Key(Qt::Key_M, Qt::ControlModifier);
  EXPECT_FALSE(window_->SoundOn());
  EXPECT_TRUE(window_->SoundOffCover->isVisible());
  Key(Qt::Key_F1);
  EXPECT_TRUE(window_->HelpOverlay->isVisible());
  Key(Qt::Key_F1);
  EXPECT_FALSE(window_->HelpOverlay->isVisible());
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(window_->NewGamePanel->isVisible());
  EXPECT_TRUE(window_->ClickShield->isVisible());
  // The keys of entries under the panel's shield rest as the entries do.
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_PageDown}) Key(key);
  Key(Qt::Key_R, Qt::ControlModifier);
  Key(Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(Board().Board()[E5], 'p');
  EXPECT_TRUE(Board().WhiteOnTop());
  EXPECT_FALSE(window_->SoundOn());
  // The others work with the panel open, EXIT too.
  Key(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(window_->isVisible());
}

TEST_F(WindowTest, EscapeClosesTheInnermostOfHelpAndPanelAndNeverTheWindow) {
  Key(Qt::Key_F1);  // over the new-game panel of the first screen
  ASSERT_TRUE(window_->HelpOverlay->isVisible());
  TakeSounds();
  Key(Qt::Key_Escape);
  EXPECT_FALSE(window_->HelpOverlay->isVisible());
  EXPECT_TRUE(window_->NewGamePanel->isVisible());
  EXPECT_TRUE(sound_->played.isEmpty());
  Key(Qt::Key_Escape);  // as CANCEL
  EXPECT_FALSE(window_->NewGamePanel->isVisible());
  EXPECT_FALSE(window_->ClickShield->isVisible());
  EXPECT_EQ(TakeSounds(), QStringList{"abre.wav"});
  Key(Qt::Key_Escape);
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(sound_->played.isEmpty());

  // From the list, which leaves the key to the window.
  Click(window_->NewGameArea);
  window_->MoveList->setFocus();
  Key(Qt::Key_Escape, Qt::NoModifier, window_->MoveList);
  EXPECT_FALSE(window_->NewGamePanel->isVisible());
}

TEST_F(WindowTest, TheKeyHelpListsEveryKeyAndAClickClosesIt) {
  Key(Qt::Key_F1);
  THelpOverlay* help = window_->HelpOverlay;
  ASSERT_TRUE(help->isVisible());
  QStringList keys;
  for (const THelpOverlay::Row& row : help->Rows()) keys << row.Keys;
  EXPECT_EQ(keys, (QStringList{"CTRL+N",
                               "CTRL+Q",
                               "CTRL+SHIFT+R",
                               "LEFT, PAGE UP",
                               "RIGHT, PAGE DOWN",
                               "UP, DOWN",
                               "H",
                               "CTRL+R",
                               "CTRL+M",
                               "CTRL+O",
                               "CTRL+S",
                               "CTRL+C",
                               "CTRL+SHIFT+C",
                               "CTRL+V",
                               "F1",
                               "F11",
                               "TAB, SHIFT+TAB",
                               "ENTER, SPACE",
                               "ARROWS, ENTER",
                               "ESC"}));
  // Every row has room, on the board.
  EXPECT_GE(help->height(), THelpOverlay::HeightFor(static_cast<int>(keys.size())));
  EXPECT_TRUE(window_->Board->geometry().contains(help->geometry()));
  // It lies over the panel and takes the click itself.
  Click(help);
  EXPECT_FALSE(help->isVisible());
  EXPECT_TRUE(window_->NewGamePanel->isVisible());
  EXPECT_TRUE(sound_->played.isEmpty());
}

TEST_F(WindowTest, ALevelEntryDuringAGameSetsTheComputersNextMove) {
  Click(window_->PlayWhiteArea);  // NORMAL
  TakeSounds();
  Click(window_->LevelEntryArea(TLevel::Difficult));
  EXPECT_EQ(Board().SearchDepth(), 4);
  EXPECT_EQ(window_->PendingLevel(), TLevel::Difficult);
  EXPECT_EQ(window_->LevelMarker->pos(), QPoint(71, 276));
  EXPECT_EQ(window_->LevelTick->pos(), QPoint(208, 122));
  EXPECT_EQ(TakeSounds(), QStringList{"bip.wav"});
  // A click on the marker itself picks the level it marks.
  ClickAt(window_->CentralPanel, window_->LevelMarker->geometry().center());
  EXPECT_EQ(window_->PendingLevel(), TLevel::Difficult);

  // A search under way at MASTER starts again at NOVICE: the reply comes at once.
  Click(window_->LevelEntryArea(TLevel::Master));
  ASSERT_TRUE(Board().UserMove(E2, E4));
  Click(window_->LevelEntryArea(TLevel::Novice));
  EXPECT_EQ(Board().SearchDepth(), 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return HalfMovesListed() == 2; }, 30000));

  // A stopped engine stays stopped.
  Click(window_->BackArea);
  Click(window_->LevelEntryArea(TLevel::Middle));
  EXPECT_EQ(Board().SearchDepth(), 2);
  ASSERT_TRUE(WaitUntilComputerRests());
  EXPECT_TRUE(Board().EngineThread().Parked()) << "the level started the stopped engine";
  EXPECT_FALSE(Board().Thinking());
  EXPECT_EQ(window_->WhoseMoveLine->text(), "COMPUTER TO MOVE - PLAY");

  // In a two-player game the level waits for the next game against the computer.
  Click(window_->NewGameArea);
  Click(window_->TwoPlayersArea);
  Click(window_->LevelEntryArea(TLevel::Master));
  EXPECT_EQ(window_->PendingLevel(), TLevel::Master);
  EXPECT_EQ(window_->LevelTick->pos(), QPoint(208, 144));
  EXPECT_FALSE(window_->LevelMarker->isVisible());
  Click(window_->NewGameArea);
  Click(window_->PlayWhiteArea);
  EXPECT_EQ(Board().SearchDepth(), 5);
}
