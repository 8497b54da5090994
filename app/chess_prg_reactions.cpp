// The reactions to the board's events, the move list with BACK, PLAY and NEXT, and the web links.
// Each handler plays its sound first, then acts.
#include "app/chess_prg.h"

#include "app/web_addresses.h"

void TForm1::ChessBrd1LegalMove() {
  PlaySound("Place.wav");
  UpdateListBox();
}

void TForm1::ChessBrd1Capture() {
  PlaySound("Capture.wav");
}

void TForm1::ChessBrd1Check() {
  PlaySound("Check.wav");
}

void TForm1::ChessBrd1Mate() {
  PlaySound("Mate.wav");
}

void TForm1::ChessBrd1Draw() {
  PlaySound("Draw.wav");
}

void TForm1::Image4Click() {
  PlaySound("bip.wav");
  ChessBrd1->StepBack();
  UpdateListBox();
}

void TForm1::Image6Click() {
  PlaySound("bip.wav");
  ChessBrd1->StartThinking();
}

void TForm1::Image7Click() {
  PlaySound("bip.wav");
  ChessBrd1->StepForward();
  UpdateListBox();
}

void TForm1::ListBox1Click(int row) {
  if (row < 0) return;  // the list was emptied, nothing was chosen
  // Line i is half-move k = i + 1 (every game starts with White to move): the board shows the
  // position right after it, which is move k div 2 + 1 with White to move when k is even.
  const int k = row + 1;
  ChessBrd1->GotoMove(k / 2 + 1, k % 2 == 0);
}

void TForm1::CmdRegrasClick() {
  PlaySound("bip.wav");
  links_->Open(RulesAddress());
}

void TForm1::CmdSiteClick() {
  PlaySound("bip.wav");
  links_->Open(HomeAddress());
}

void TForm1::CmdSuporteClick() {
  PlaySound("bip.wav");
  links_->Open(HomeAddress());
}
