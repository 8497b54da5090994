// The window: the centring rule, the state at start, the click shield, the options, the web
// links, EXIT and the choices remembered between runs.
#include <QGuiApplication>
#include <QScreen>

#include "app/centring.h"
#include "app/web_addresses.h"
#include "tests/app_fixture.h"

// The origin is half the spare room on each axis, with one row taken off the top: 1024 x 768
// around the 800 x 600 panel leaves 224 and 168, which gives 112 and 84 - 1 = 83. At 640 x 480 the
// spare room is negative, and the same rule gives -80 and -60 - 1 = -61 rather than stopping at 0.
TEST(CentringRuleTest, PanelSitsCentredAndOnePixelHigh) {
  const struct {
    QSize screen;
    QPoint panel;
  } cases[] = {
      {{1024, 768}, {112, 83}},   {{800, 600}, {0, -1}},
      {{1280, 1024}, {240, 211}}, {{1025, 769}, {112, 83}},  // odd sizes round down
      {{640, 480}, {-80, -61}},  // smaller than the panel: its edges lie off the screen
  };
  for (const auto& c : cases) EXPECT_EQ(CentredPanelOrigin(c.screen), c.panel) << c.screen.width();
}

TEST_F(WindowTest, StartsWithTheNewGamePanelOpenOverTheConfiguredBoard) {
  // The window and panel are compared with the screen the run really has, but the positions
  // further down are literal pixels of the factor-1 layout, with its 54-pixel squares. They hold
  // only while the window is drawn at factor 1.
  const QScreen* screen = QGuiApplication::primaryScreen();
  EXPECT_EQ(window_->geometry(), screen->geometry());
  EXPECT_EQ(window_->CentralPanel->pos(), CentredPanelOrigin(screen->geometry().size()));
  EXPECT_EQ(window_->windowTitle(), "Brenvik");

  EXPECT_TRUE(window_->NewGamePanel->isVisible());
  EXPECT_TRUE(window_->ClickShield->isVisible());
  EXPECT_FALSE(window_->SoundOffCover->isVisible());
  EXPECT_FALSE(window_->ShowBoardlinesCover->isVisible());
  EXPECT_FALSE(window_->TwoPlayersPicture->isVisible());
  EXPECT_TRUE(window_->LevelMarker->isVisible());
  EXPECT_EQ(window_->LevelMarker->pos(), QPoint(74, 261));
  EXPECT_EQ(window_->LevelTick->pos(), QPoint(208, 100));
  EXPECT_EQ(window_->PendingLevel(), TLevel::Normal);
  EXPECT_TRUE(window_->SoundOn());
  EXPECT_EQ(HalfMovesListed(), 0);
  // Cache keys compare identity, not pixels: equal keys mean that the label shows this very
  // pixmap, so a redrawn picture that merely looks the same would not pass.
  EXPECT_EQ(window_->BoardFrame->pixmap().cacheKey(), window_->FrameWhiteAtBottom.cacheKey());
  EXPECT_EQ(window_->WhoseMoveLine->text(), "WHITE TO MOVE");
  EXPECT_FALSE(window_->ResultBanner->isVisible());
  EXPECT_FALSE(window_->HelpOverlay->isVisible());

  TChessBrd& board = Board();
  EXPECT_EQ(board.geometry(), QRect(185, 53, 432, 432));
  EXPECT_EQ(board.SizeOfSquare(), 54);
  EXPECT_EQ(board.SizeOfBorder(), 0);
  EXPECT_FALSE(board.WhiteOnTop());
  // The outer parentheses are needed because the preprocessor would otherwise take the commas
  // inside the braces as separators between the macro's arguments.
  EXPECT_EQ(board.DisplayCoords(), (CoordSet{West, North, East, South}));
  EXPECT_EQ(board.CoordFont().Color, clWhite);
  EXPECT_EQ(board.CoordFont().Height(), 9);
  EXPECT_TRUE(board.BoardLines());
  EXPECT_EQ(board.BorderColor(), -1);
  EXPECT_EQ(board.SquareColorDark(), RGBColor(0, 21, 121));
  EXPECT_EQ(board.SquareColorLight(), RGBColor(230, 230, 236));
  EXPECT_TRUE(board.AnimateMoves());
  EXPECT_EQ(board.AnimationDelay(), 0);
  EXPECT_FALSE(board.Resizable());
  EXPECT_EQ(board.ResizeMinSize(), 100);
  EXPECT_EQ(board.ResizeMaxSize(), 1000);
  EXPECT_FALSE(board.ComputerPlaysWhite());
  EXPECT_TRUE(board.ComputerPlaysBlack());
  EXPECT_EQ(board.SearchDepth(), 3) << "the game behind the panel plays at the marked level";
  EXPECT_TRUE(board.WhiteToMove());
  // The position string runs from rank 8 down to rank 1, eight squares to a rank, so index 48 = 6
  // x 8 starts rank 2. The tail is White's pawns and then White's pieces, in capitals.
  EXPECT_EQ(board.Position().substr(48), "PPPPPPPPRNBQKBNR");
}

TEST_F(WindowTest, TheShieldTakesEveryClickButExitWhileTheNewGamePanelIsOpen) {
  // EXIT is left out of this list because it must work even under the shield; its own test clicks
  // it with the panel open.
  std::vector<TActiveArea*> central = {
      window_->NewGameArea, window_->RotateBoardArea, window_->SoundArea,   window_->BoardLinesArea,
      window_->RulesArea,   window_->WebSiteArea,     window_->SupportArea, window_->BackArea,
      window_->PlayArea,    window_->NextArea,
  };
  for (TActiveArea* area : window_->LevelEntryAreas) central.push_back(area);
  for (TActiveArea* area : central) Click(area);
  // A point of the board is tried as well, given in the central panel's coordinates, so the shield
  // must also keep clicks from the pieces.
  ClickAt(window_->CentralPanel, window_->Board->geometry().topLeft() + QPoint(10, 10));
  // The sound is on here, so silence is evidence: the rotate, sound and help entries would each
  // have left a bip.wav had their clicks got through.
  EXPECT_TRUE(sound_->played.isEmpty()) << sound_->played.join(' ').toStdString();
  EXPECT_TRUE(links_->opened.empty());
  EXPECT_EQ(window_->PendingLevel(), TLevel::Normal);

  // The panel above the shield reacts; closing it lifts the shield.
  Click(window_->CancelArea);
  // TakeSounds also empties the record, which is why the next call finds bip.wav alone.
  EXPECT_EQ(TakeSounds(), QStringList{"abre.wav"});
  EXPECT_FALSE(window_->NewGamePanel->isVisible());
  EXPECT_FALSE(window_->ClickShield->isVisible());
  Click(window_->RotateBoardArea);
  EXPECT_EQ(TakeSounds(), QStringList{"bip.wav"});
  EXPECT_TRUE(Board().WhiteOnTop());
}

// The coordinates are drawn into the frame picture, so turning the board without changing the
// picture would leave the letters beside the wrong files.
TEST_F(WindowTest, RotateBoardTurnsBoardAndFrameTogether) {
  Click(window_->CancelArea);
  // Drops the sound of closing the panel, so that the final check counts just the two turns.
  TakeSounds();
  Click(window_->RotateBoardArea);
  EXPECT_TRUE(Board().WhiteOnTop());
  EXPECT_EQ(window_->BoardFrame->pixmap().cacheKey(), window_->FrameBlackAtBottom.cacheKey());
  Click(window_->RotateBoardArea);
  EXPECT_FALSE(Board().WhiteOnTop());
  EXPECT_EQ(window_->BoardFrame->pixmap().cacheKey(), window_->FrameWhiteAtBottom.cacheKey());
  EXPECT_EQ(TakeSounds(), (QStringList{"bip.wav", "bip.wav"}));
}

TEST_F(WindowTest, BoardLinesSwitchShowsTheOtherWording) {
  Click(window_->CancelArea);
  Click(window_->BoardLinesArea);
  EXPECT_FALSE(Board().BoardLines());
  EXPECT_TRUE(window_->ShowBoardlinesCover->isVisible());
  // The area over the entry still takes the click where ShowBoardlinesCover now lies.
  ClickAt(window_->CentralPanel, window_->ShowBoardlinesCover->geometry().center());
  EXPECT_TRUE(Board().BoardLines());
  EXPECT_FALSE(window_->ShowBoardlinesCover->isVisible());

  // Lines hidden before a new game stay hidden in it.
  Click(window_->BoardLinesArea);
  Click(window_->NewGameArea);
  Click(window_->PlayWhiteArea);
  EXPECT_FALSE(Board().BoardLines());
  EXPECT_TRUE(window_->ShowBoardlinesCover->isVisible());
}

TEST_F(WindowTest, SoundSwitchClicksOnlyWhileTheSoundIsOn) {
  Click(window_->CancelArea);
  TakeSounds();
  Click(window_->SoundArea);
  EXPECT_FALSE(window_->SoundOn());
  EXPECT_TRUE(window_->SoundOffCover->isVisible());
  EXPECT_EQ(TakeSounds(), QStringList{"bip.wav"}) << "switching off is heard";

  // Switched off, every handler still acts, silently.
  Click(window_->RotateBoardArea);
  Click(window_->RulesArea);
  Click(window_->NewGameArea);
  Click(window_->LevelArea(TLevel::Middle));
  Click(window_->PlayBlackArea);
  // Rotating had already put White on top, and starting as Black keeps it there. Had that start
  // merely turned the board once more, White would be back at the bottom.
  EXPECT_TRUE(Board().WhiteOnTop());
  EXPECT_EQ(links_->opened.size(), 1u);
  EXPECT_EQ(Board().SearchDepth(), 2);
  // The computer, White, moves silently too; its move must be in before the sound comes back on.
  EXPECT_TRUE(QTest::qWaitFor([&] { return HalfMovesListed() == 1; }, 30000));

  Click(window_->SoundArea);
  EXPECT_TRUE(window_->SoundOn());
  EXPECT_FALSE(window_->SoundOffCover->isVisible());
  // Nothing has emptied the record since the switch-off, so this covers the silent clicks, the
  // computer's move and the switching on, which makes no sound itself.
  EXPECT_TRUE(sound_->played.isEmpty()) << sound_->played.join(' ').toStdString();
}

TEST_F(WindowTest, HelpEntriesOpenTheirAddressesAfterTheClick) {
  Click(window_->CancelArea);
  TakeSounds();
  Click(window_->RulesArea);
  Click(window_->WebSiteArea);
  Click(window_->SupportArea);
  EXPECT_EQ(TakeSounds(), (QStringList{"bip.wav", "bip.wav", "bip.wav"}));
  // A fatal check, because the indexing below would run past the end of a shorter list.
  ASSERT_EQ(links_->opened.size(), 3u);
  EXPECT_EQ(links_->opened[0], RulesAddress());
  EXPECT_EQ(links_->opened[1], HomeAddress());
  EXPECT_EQ(links_->opened[2], HomeAddress());
  // Were the two addresses equal, the checks above could not tell a mixed-up entry from a right
  // one.
  EXPECT_NE(RulesAddress(), HomeAddress());
  EXPECT_TRUE(RulesAddress().isValid() && HomeAddress().isValid());
}

TEST_F(WindowTest, ExitClosesTheWindowInAGameAndWithTheNewGamePanelOpen) {
  Click(window_->ExitArea);  // the first screen: the panel is open
  EXPECT_FALSE(window_->isVisible());

  // Opening again brings back the first screen, so the panel must be cancelled before EXIT can be
  // tried in a game.
  Open();
  Click(window_->CancelArea);
  Click(window_->ExitArea);
  EXPECT_FALSE(window_->isVisible());
}

TEST_F(WindowTest, LevelSoundAndLinesAreRememberedForTheNextRun) {
  // This is the level's area on the new-game panel, which lies above the shield. The sound and
  // lines entries lie below it and can be clicked only after the cancel.
  Click(window_->LevelArea(TLevel::Master));
  Click(window_->CancelArea);
  Click(window_->SoundArea);
  Click(window_->BoardLinesArea);

  Open();
  EXPECT_EQ(window_->PendingLevel(), TLevel::Master);
  // Master is two places below Normal, whose tick stands at 100.
  EXPECT_EQ(window_->LevelTick->pos(), QPoint(208, 144));
  EXPECT_EQ(window_->LevelMarker->pos(), QPoint(78, 291));
  EXPECT_EQ(Board().SearchDepth(), 5) << "the game behind the first panel";
  EXPECT_FALSE(window_->SoundOn());
  EXPECT_TRUE(window_->SoundOffCover->isVisible());
  EXPECT_FALSE(Board().BoardLines());
  EXPECT_TRUE(window_->ShowBoardlinesCover->isVisible());
  // The first run's sounds were never taken, so this also relies on Open starting with an empty
  // record.
  EXPECT_TRUE(sound_->played.isEmpty());

  // A level chosen during a game is remembered too; switching back is.
  Click(window_->CancelArea);
  Click(window_->LevelEntryArea(TLevel::Novice));
  // Both entries are switches: one click turns the remembered "off" back to "on", and that must be
  // stored in its turn.
  Click(window_->SoundArea);
  Click(window_->BoardLinesArea);
  Open();
  EXPECT_EQ(window_->PendingLevel(), TLevel::Novice);
  EXPECT_TRUE(window_->SoundOn());
  EXPECT_TRUE(Board().BoardLines());
  // The level is stored by its name, so a renamed level would no longer match what earlier runs
  // saved.
  EXPECT_EQ(QSettings().value("level").toString(), "NOVICE");
}

TEST_F(WindowTest, AnUnreadableRememberedLevelGivesNormal) {
  // The settings are written before Open because the window reads them as it starts. The valid
  // sound value beside the bad level shows that one unknown entry does not discard the others.
  QSettings().setValue("level", "GRANDMASTER");
  QSettings().setValue("sound", false);
  Open();
  EXPECT_EQ(window_->PendingLevel(), TLevel::Normal);
  EXPECT_FALSE(window_->SoundOn());
}
