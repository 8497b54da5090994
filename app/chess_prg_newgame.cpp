// The new-game panel: its elements, the pending level, and the start of a game as White, as
// Black or for two players.
#include "app/chess_prg.h"

#include "app/widgets.h"

namespace {
constexpr int kPicVLeft = 208;
}  // namespace

void TForm1::CreateNewGamePanel() {
  Panel1 = new QWidget(PainelCenter);
  Panel1->setGeometry(223, 167, 355, 204);
  Image9 = NewPicture(Panel1, {0, 0, 361, 204}, ":/window/Image9.png");
  // The marker starts at the row of pendingLevel_, so the panel agrees with the level even before
  // ChooseLevel() is first called.
  PicV = NewPicture(Panel1, {kPicVLeft, LevelInfo(pendingLevel_).PicVTop, 20, 18},
                    ":/window/PicV.png");
  // Qt stacks later siblings higher, so the areas must be created after the two pictures to lie
  // above them.
  CmdBrancas = new TActiveArea(Panel1, {16, 47, 165, 33});
  CmdPretas = new TActiveArea(Panel1, {17, 90, 165, 33});
  Cmd2Jogadors = new TActiveArea(Panel1, {18, 135, 164, 30});
  CmdCancelar = new TActiveArea(Panel1, {147, 179, 73, 18});
  CmdNovato = new TActiveArea(Panel1, {206, 54, 115, 19});
  CmdFacil = new TActiveArea(Panel1, {206, 76, 115, 20});
  CmdMedio = new TActiveArea(Panel1, {207, 98, 114, 20});
  CmdDificil = new TActiveArea(Panel1, {206, 120, 115, 20});
  CmdExperiente = new TActiveArea(Panel1, {207, 142, 113, 21});
}

void TForm1::CmdNovoJogoClick() {
  PlaySound("bip.wav");
  // The shield goes on before the wait for the engine, which keeps dispatching clicks.
  Mask->show();
  ChessBrd1->StopThinking();
  Panel1->show();
}

void TForm1::ChooseLevel(TLevel level) {
  PlaySound("bip.wav");
  // Only the choice is stored. The search depth of the game in progress stays as it is until
  // StartGameAgainstComputer() reads this value.
  pendingLevel_ = level;
  PicV->move(kPicVLeft, LevelInfo(level).PicVTop);
}

// The computer's colour goes on top: with true it gets White, Black is switched off for it, and
// the board turns so that the person's black pieces are at the bottom. The move list is refreshed
// after NewGame(), so it shows the new game's moves.
void TForm1::StartGameAgainstComputer(bool computerPlaysWhite) {
  PlaySound("abre.wav");
  Mask->hide();
  hvh->hide();
  ChessBrd1->NewGame();
  Panel1->hide();
  UpdateListBox();
  ChessBrd1->SetSearchDepth(LevelDepth(pendingLevel_));
  ChessBrd1->SetComputerPlaysWhite(computerPlaysWhite);
  ChessBrd1->SetComputerPlaysBlack(!computerPlaysWhite);
  SetOrientation(/*whiteOnTop=*/computerPlaysWhite);
  ShowLevelMarker();
}

void TForm1::ShowLevelMarker() {
  vm->move(LevelInfo(pendingLevel_).VmAt);
  // Cmd2JogadorsClick() hides the marker, so moving it alone would not bring it back.
  vm->show();
}

void TForm1::Cmd2JogadorsClick() {
  PlaySound("abre.wav");
  Mask->hide();
  hvh->show();
  vm->hide();
  ChessBrd1->NewGame();
  Panel1->hide();
  UpdateListBox();
  // With both sides off the computer plays neither colour. The search depth and the board's
  // orientation keep their last values.
  ChessBrd1->SetComputerPlaysWhite(false);
  ChessBrd1->SetComputerPlaysBlack(false);
}

// Takes back what CmdNovoJogoClick() did: shield off, panel away, engine started again. A level
// picked meanwhile stays pending for the next game.
void TForm1::CmdCancelarClick() {
  PlaySound("abre.wav");
  Mask->hide();
  Panel1->hide();
  ChessBrd1->StartThinking();
}
