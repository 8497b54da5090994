// The window: the centring rule, the state at start, the click shield, the options, the web
// links and EXIT.
#include <QGuiApplication>
#include <QScreen>

#include "app/centring.h"
#include "app/web_addresses.h"
#include "tests/app_fixture.h"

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
  const QScreen* screen = QGuiApplication::primaryScreen();
  EXPECT_EQ(form_->geometry(), screen->geometry());
  EXPECT_EQ(form_->PainelCenter->pos(), CentredPanelOrigin(screen->geometry().size()));
  EXPECT_EQ(form_->windowTitle(), "Brenvik");

  EXPECT_TRUE(form_->Panel1->isVisible());
  EXPECT_TRUE(form_->Mask->isVisible());
  EXPECT_FALSE(form_->ls->isVisible());
  EXPECT_FALSE(form_->sb->isVisible());
  EXPECT_FALSE(form_->hvh->isVisible());
  EXPECT_TRUE(form_->vm->isVisible());
  EXPECT_EQ(form_->vm->pos(), QPoint(74, 261));
  EXPECT_EQ(form_->PicV->pos(), QPoint(208, 100));
  EXPECT_EQ(form_->PendingLevel(), TLevel::Normal);
  EXPECT_TRUE(form_->ChkSound());
  EXPECT_EQ(form_->ListBox1->count(), 0);
  EXPECT_EQ(form_->Brd->pixmap().cacheKey(), form_->Brd2.cacheKey());

  TChessBrd& board = Board();
  EXPECT_EQ(board.geometry(), QRect(185, 53, 432, 432));
  EXPECT_EQ(board.SizeOfSquare(), 54);
  EXPECT_EQ(board.SizeOfBorder(), 0);
  EXPECT_FALSE(board.WhiteOnTop());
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
  EXPECT_EQ(board.SearchDepth(), 1);
  EXPECT_TRUE(board.WhiteToMove());
  EXPECT_EQ(board.Position().substr(48), "PPPPPPPPRNBQKBNR");
}

TEST_F(WindowTest, TheShieldTakesEveryClickWhileTheNewGamePanelIsOpen) {
  TActiveArea* const central[] = {
      form_->Image1,   form_->CmdNovoJogo, form_->CmdVirarT, form_->CmdSom,
      form_->CmdBorda, form_->CmdRegras,   form_->CmdSite,   form_->CmdSuporte,
      form_->Image4,   form_->Image6,      form_->Image7,
  };
  for (TActiveArea* area : central) Click(area);
  ClickAt(form_->PainelCenter, form_->ChessBrd1->geometry().topLeft() + QPoint(10, 10));
  EXPECT_TRUE(sound_->played.isEmpty()) << sound_->played.join(' ').toStdString();
  EXPECT_TRUE(links_->opened.empty());
  EXPECT_TRUE(form_->isVisible()) << "EXIT went through the shield";

  // The panel above the shield reacts; closing it lifts the shield.
  Click(form_->CmdCancelar);
  EXPECT_EQ(TakeSounds(), QStringList{"abre.wav"});
  EXPECT_FALSE(form_->Panel1->isVisible());
  EXPECT_FALSE(form_->Mask->isVisible());
  Click(form_->CmdVirarT);
  EXPECT_EQ(TakeSounds(), QStringList{"bip.wav"});
  EXPECT_TRUE(Board().WhiteOnTop());
}

TEST_F(WindowTest, RotateBoardTurnsBoardAndFrameTogether) {
  Click(form_->CmdCancelar);
  TakeSounds();
  Click(form_->CmdVirarT);
  EXPECT_TRUE(Board().WhiteOnTop());
  EXPECT_EQ(form_->Brd->pixmap().cacheKey(), form_->Brd1.cacheKey());
  Click(form_->CmdVirarT);
  EXPECT_FALSE(Board().WhiteOnTop());
  EXPECT_EQ(form_->Brd->pixmap().cacheKey(), form_->Brd2.cacheKey());
  EXPECT_EQ(TakeSounds(), (QStringList{"bip.wav", "bip.wav"}));
}

TEST_F(WindowTest, BoardLinesSwitchShowsTheOtherWording) {
  Click(form_->CmdCancelar);
  Click(form_->CmdBorda);
  EXPECT_FALSE(Board().BoardLines());
  EXPECT_TRUE(form_->sb->isVisible());
  // The area over the entry still takes the click where sb now lies.
  ClickAt(form_->PainelCenter, form_->sb->geometry().center());
  EXPECT_TRUE(Board().BoardLines());
  EXPECT_FALSE(form_->sb->isVisible());

  // Lines hidden before a new game stay hidden in it.
  Click(form_->CmdBorda);
  Click(form_->CmdNovoJogo);
  Click(form_->CmdBrancas);
  EXPECT_FALSE(Board().BoardLines());
  EXPECT_TRUE(form_->sb->isVisible());
}

TEST_F(WindowTest, SoundSwitchClicksOnlyWhileTheSoundIsOn) {
  Click(form_->CmdCancelar);
  TakeSounds();
  Click(form_->CmdSom);
  EXPECT_FALSE(form_->ChkSound());
  EXPECT_TRUE(form_->ls->isVisible());
  EXPECT_EQ(TakeSounds(), QStringList{"bip.wav"}) << "switching off is heard";

  // Switched off, every handler still acts, silently.
  Click(form_->CmdVirarT);
  Click(form_->CmdRegras);
  Click(form_->CmdNovoJogo);
  Click(form_->CmdFacil);
  Click(form_->CmdPretas);
  EXPECT_TRUE(Board().WhiteOnTop());
  EXPECT_EQ(links_->opened.size(), 1u);
  EXPECT_EQ(Board().SearchDepth(), 2);
  // The computer, White, moves silently too; its move must be in before the sound comes back on.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form_->ListBox1->count() == 1; }, 30000));

  Click(form_->CmdSom);
  EXPECT_TRUE(form_->ChkSound());
  EXPECT_FALSE(form_->ls->isVisible());
  EXPECT_TRUE(sound_->played.isEmpty()) << sound_->played.join(' ').toStdString();
}

TEST_F(WindowTest, HelpEntriesOpenTheirAddressesAfterTheClick) {
  Click(form_->CmdCancelar);
  TakeSounds();
  Click(form_->CmdRegras);
  Click(form_->CmdSite);
  Click(form_->CmdSuporte);
  EXPECT_EQ(TakeSounds(), (QStringList{"bip.wav", "bip.wav", "bip.wav"}));
  ASSERT_EQ(links_->opened.size(), 3u);
  EXPECT_EQ(links_->opened[0], RulesAddress());
  EXPECT_EQ(links_->opened[1], HomeAddress());
  EXPECT_EQ(links_->opened[2], HomeAddress());
  EXPECT_NE(RulesAddress(), HomeAddress());
  EXPECT_TRUE(RulesAddress().isValid() && HomeAddress().isValid());
}

TEST_F(WindowTest, ExitClosesTheWindow) {
  Click(form_->CmdCancelar);
  Click(form_->Image1);
  EXPECT_FALSE(form_->isVisible());
}
