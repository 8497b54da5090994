// The board and sound options: ROTATE BOARD, HIDE / SHOW BOARDLINES, SOUND ON / OFF.
#include "app/game_window.h"

void GameWindow::RotateBoardClick() {
  PlaySound("bip.wav");
  SetOrientation(!Board->WhiteOnTop());
}

void GameWindow::BoardLinesClick() {
  PlaySound("bip.wav");
  const bool linesOn = !Board->BoardLines();
  Board->SetBoardLines(linesOn);
  ShowBoardlinesCover->setVisible(!linesOn);
}

void GameWindow::SoundClick() {
  // Played before the switch changes: heard when switching off, silent when switching on.
  PlaySound("bip.wav");
  soundOn_ = !soundOn_;
  SoundOffCover->setVisible(!soundOn_);
}
