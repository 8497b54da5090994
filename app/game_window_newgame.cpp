// The new-game panel: its elements, the pending level, and the start of a game as White, as
// Black or for two players.
#include "app/game_window.h"

#include "app/widgets.h"

namespace {
constexpr int kPicVLeft = 208;
}  // namespace

void GameWindow::CreateNewGamePanel() {
  NewGamePanel = new QWidget(CentralPanel);
  NewGamePanel->setGeometry(223, 167, 355, 204);
  Image9 = NewPicture(NewGamePanel, {0, 0, 361, 204}, ":/window/Image9.png");
  PicV = NewPicture(NewGamePanel, {kPicVLeft, LevelInfo(pendingLevel_).PicVTop, 20, 18},
                    ":/window/PicV.png");
  PlayWhiteArea = new TActiveArea(NewGamePanel, {16, 47, 165, 33});
  PlayBlackArea = new TActiveArea(NewGamePanel, {17, 90, 165, 33});
  TwoPlayersArea = new TActiveArea(NewGamePanel, {18, 135, 164, 30});
  CancelArea = new TActiveArea(NewGamePanel, {147, 179, 73, 18});
  for (std::size_t i = 0; i < LevelAreas.size(); ++i)
    LevelAreas[i] = new TActiveArea(NewGamePanel, kLevels[i].Area);
}

void GameWindow::NewGameClick() {
  PlaySound("bip.wav");
  // The shield goes on before the wait for the engine, which keeps dispatching clicks.
  ClickShield->show();
  Board->StopThinking();
  NewGamePanel->show();
}

void GameWindow::LevelClick(TLevel level) {
  PlaySound("bip.wav");
  pendingLevel_ = level;
  PicV->move(kPicVLeft, LevelInfo(level).PicVTop);
}

void GameWindow::StartGameAgainstComputer(bool computerPlaysWhite) {
  PlaySound("abre.wav");
  ClickShield->hide();
  hvh->hide();
  Board->NewGame();
  NewGamePanel->hide();
  UpdateMoveList();
  Board->SetSearchDepth(LevelDepth(pendingLevel_));
  Board->SetComputerPlaysWhite(computerPlaysWhite);
  Board->SetComputerPlaysBlack(!computerPlaysWhite);
  SetOrientation(/*whiteOnTop=*/computerPlaysWhite);
  ShowLevelMarker();
}

void GameWindow::ShowLevelMarker() {
  vm->move(LevelInfo(pendingLevel_).VmAt);
  vm->show();
}

void GameWindow::TwoPlayersClick() {
  PlaySound("abre.wav");
  ClickShield->hide();
  hvh->show();
  vm->hide();
  Board->NewGame();
  NewGamePanel->hide();
  UpdateMoveList();
  Board->SetComputerPlaysWhite(false);
  Board->SetComputerPlaysBlack(false);
}

void GameWindow::CancelClick() {
  PlaySound("abre.wav");
  ClickShield->hide();
  NewGamePanel->hide();
  Board->StartThinking();
}
