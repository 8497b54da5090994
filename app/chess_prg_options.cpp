// The board and sound options: ROTATE BOARD, HIDE / SHOW BOARDLINES, SOUND ON / OFF.
#include "app/chess_prg.h"

void TForm1::CmdVirarTClick() {
  PlaySound("bip.wav");
  SetOrientation(!ChessBrd1->WhiteOnTop());
}

void TForm1::CmdBordaClick() {
  PlaySound("bip.wav");
  const bool linesOn = !ChessBrd1->BoardLines();
  ChessBrd1->SetBoardLines(linesOn);
  sb->setVisible(!linesOn);
}

void TForm1::CmdSomClick() {
  // Played before the switch changes: heard when switching off, silent when switching on.
  PlaySound("bip.wav");
  chkSound_ = !chkSound_;
  ls->setVisible(!chkSound_);
}
