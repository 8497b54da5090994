// The reactions to the board's events, the move list with BACK, PLAY and NEXT, and the web links.
// Each handler plays its sound first, then acts.
#include "app/game_window.h"

#include "app/web_addresses.h"

void GameWindow::BoardLegalMove() {
  PlaySound("Place.wav");
  UpdateMoveList();
}

void GameWindow::BoardCapture() {
  PlaySound("Capture.wav");
}

void GameWindow::BoardCheck() {
  PlaySound("Check.wav");
}

void GameWindow::BoardMate() {
  PlaySound("Mate.wav");
}

void GameWindow::BoardDraw() {
  PlaySound("Draw.wav");
}

void GameWindow::BackClick() {
  PlaySound("bip.wav");
  Board->StepBack();
  UpdateMoveList();
}

void GameWindow::PlayClick() {
  PlaySound("bip.wav");
  Board->StartThinking();
}

void GameWindow::NextClick() {
  PlaySound("bip.wav");
  Board->StepForward();
  UpdateMoveList();
}

void GameWindow::MoveListClick(int row) {
  if (row < 0) return;  // the list was emptied, nothing was chosen
  // Line i is half-move k = i + 1 (every game starts with White to move): the board shows the
  // position right after it, which is move k div 2 + 1 with White to move when k is even.
  const int k = row + 1;
  Board->GotoMove(k / 2 + 1, k % 2 == 0);
}

void GameWindow::RulesClick() {
  PlaySound("bip.wav");
  links_->Open(RulesAddress());
}

void GameWindow::WebSiteClick() {
  PlaySound("bip.wav");
  links_->Open(HomeAddress());
}

void GameWindow::SupportClick() {
  PlaySound("bip.wav");
  links_->Open(HomeAddress());
}
