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
  CmdBrancas = new TActiveArea(NewGamePanel, {16, 47, 165, 33});
  CmdPretas = new TActiveArea(NewGamePanel, {17, 90, 165, 33});
  Cmd2Jogadors = new TActiveArea(NewGamePanel, {18, 135, 164, 30});
  CmdCancelar = new TActiveArea(NewGamePanel, {147, 179, 73, 18});
  CmdNovato = new TActiveArea(NewGamePanel, {206, 54, 115, 19});
  CmdFacil = new TActiveArea(NewGamePanel, {206, 76, 115, 20});
  CmdMedio = new TActiveArea(NewGamePanel, {207, 98, 114, 20});
  CmdDificil = new TActiveArea(NewGamePanel, {206, 120, 115, 20});
  CmdExperiente = new TActiveArea(NewGamePanel, {207, 142, 113, 21});
}

void GameWindow::CmdNovoJogoClick() {
  PlaySound("bip.wav");
  // The shield goes on before the wait for the engine, which keeps dispatching clicks.
  ClickShield->show();
  Board->StopThinking();
  NewGamePanel->show();
}

void GameWindow::ChooseLevel(TLevel level) {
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

void GameWindow::Cmd2JogadorsClick() {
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

void GameWindow::CmdCancelarClick() {
  PlaySound("abre.wav");
  ClickShield->hide();
  NewGamePanel->hide();
  Board->StartThinking();
}
