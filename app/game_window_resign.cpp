// Endings the position does not decide: a game given up with RESIGN (and, by the same step, one
// lost on time), declared at the record's end and shown, heard and kept like a mate.
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>

#include "app/dialog_engine_stop.h"
#include "app/game_status.h"
#include "app/game_window.h"
#include "app/move_list_rows.h"
#include "app/widgets.h"
#include "app/window_accessible.h"
#include "app/window_colours.h"
#include "art/window_layout.h"

bool GameWindow::EndGameByDeclaration(GameOutcome ending) {
  const GameRecord& record = Board->Record();
  if (!IsDeclaredEnding(ending) || IsOver(recordOutcome_)) return false;
  // The game ends where it stands, whatever position the player had stepped back to.
  if (!Board->AtRecordEnd()) Board->GotoMove(record.RecordEndMove, record.RecordEndWhite);
  if (!Board->DeclareEnding(ending)) return false;
  ClearHint();  // nothing is left to suggest
  PlaySound("Mate.wav");
  ShowGameState();
  SaveGameSoon();
  return true;
}

bool GameWindow::ResigningSideIsWhite() const {
  const bool computerWhite = Board->ComputerPlaysWhite();
  if (computerWhite != Board->ComputerPlaysBlack()) return !computerWhite;
  // Two players: whoever is to move where the game stands.
  return Board->Record().RecordEndWhite;
}

void GameWindow::ResignClick() {
  if (Board->MoveInProgress()) {
    // Never in the middle of a move: the game ends once the move is complete.
    QMetaObject::invokeMethod(this, &GameWindow::ResignClick, Qt::QueuedConnection);
    return;
  }
  // The key works whatever has the focus; the entry itself is disabled meanwhile.
  if (IsOver(recordOutcome_) || NewGamePanel->isVisible()) return;
  if (ListedHalfMoveCount(Board->Record()) > 0 && !ConfirmResigning()) return;
  EndGameByDeclaration(ResigningSideIsWhite() ? GameOutcome::WhiteResigns
                                              : GameOutcome::BlackResigns);
}

bool GameWindow::ConfirmResigning() {
  const DialogEngineStop engineStop(*this);
  QMessageBox box(QMessageBox::Question, "Resign?", "Resign this game?", QMessageBox::NoButton,
                  this);
  box.setInformativeText(ResigningSideIsWhite() ? "White gives the game up; Black wins."
                                                : "Black gives the game up; White wins.");
  QPushButton* resign = box.addButton("Resign", QMessageBox::AcceptRole);
  QPushButton* keep = box.addButton("Keep playing", QMessageBox::RejectRole);
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  box.exec();
  return box.clickedButton() == resign;
}

void GameWindow::CreateResignDimmer() {
  // The window's ground, mostly opaque, over the lettering: the word stays legible but reads as
  // out of use, as the level names that cannot be pressed are dimmer than the entries.
  ResignDimmer = new QWidget(CentralPanel);
  ResignDimmer->setGeometry(kResign.area);
  ResignDimmer->setAttribute(Qt::WA_TransparentForMouseEvents);
  QColor dim = kNavy;
  dim.setAlpha(170);
  FillWithColour(ResignDimmer, dim);
  HideFromScreenReaders(ResignDimmer);
  ResignDimmer->hide();
}

void GameWindow::ShowResignState() {
  const bool over = IsOver(recordOutcome_);
  ResignArea->setEnabled(ClickShield->isHidden() && !over);
  // Under the new-game panel's shield every entry rests alike, undimmed.
  ResignDimmer->setVisible(over);
}
