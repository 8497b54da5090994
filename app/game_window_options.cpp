// The board and sound options: ROTATE BOARD, HIDE / SHOW BOARDLINES, SOUND ON / OFF.
#include "app/game_window.h"

void GameWindow::CmdVirarTClick() {
  PlaySound("bip.wav");
  SetOrientation(!Board->WhiteOnTop());
}

void GameWindow::CmdBordaClick() {
  PlaySound("bip.wav");
  const bool linesOn = !Board->BoardLines();
  Board->SetBoardLines(linesOn);
  sb->setVisible(!linesOn);
}

void GameWindow::CmdSomClick() {
  // Played before the switch changes: heard when switching off, silent when switching on.
  PlaySound("bip.wav");
  chkSound_ = !chkSound_;
  ls->setVisible(!chkSound_);
}
