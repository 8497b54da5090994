// The reactions to the board's events, the move list with BACK, PLAY and NEXT, and the web links.
// Each handler plays its sound first, then acts.
#include "app/game_window.h"

#include "app/move_list_rows.h"
#include "app/web_addresses.h"

void GameWindow::BoardLegalMove() {
  PlaySound("Place.wav");
  ClearHint();
  if (!engineNote_.isEmpty()) PersonMovedAfterFault();
  // The move makes a new end of the record, judged once the move is complete.
  recordOutcome_ = GameOutcome::Ongoing;
  UpdateMoveList();
  ShowGameStateLater();
  // The game goes on: its result is the board's to judge again (an opened game may carry one).
  std::erase_if(gameTags_, [](const PgnTag& tag) {
    return tag.Name == "Result" || tag.Name == "Termination";
  });
  ClockMoveDone();
  SaveGameSoon();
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
  ShowGameState();
  KeepGameChange();
}

void GameWindow::PlayClick() {
  PlaySound("bip.wav");
  ClockPlayResumes();
  Board->StartThinking();
  ShowGameState();
}

void GameWindow::NextClick() {
  PlaySound("bip.wav");
  Board->StepForward();
  ShowGameState();
  KeepGameChange();
}

void GameWindow::MoveListClick(int row) {
  // Only a person's choice of a half-move arrives here (row is its index in the list); the
  // window marks cells with signals blocked. Anything else shows no position: the mark goes back.
  if (row < 0 || row >= ListedHalfMoveCount(Board->Record())) {
    MarkShownMove();
    return;
  }
  // The board shows the position right after the line's half-move.
  const TRecordPosition after = PositionAfterListed(Board->Record(), row);
  Board->GotoMove(after.Move, after.White);
  ShowGameState();
  KeepGameChange();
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
