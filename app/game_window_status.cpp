// What the window shows of the game besides the board: the move list with its marked cell and
// its result row, the result banner over the board and the whose-move line under it.
#include <string>
#include <vector>

#include <QMetaObject>

#include "app/game_status.h"
#include "app/game_window.h"
#include "app/move_list_rows.h"
#include "game/move_words.h"
#include "game/pgn.h"
#include "game/san.h"

namespace {
QString FromView(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

void GameWindow::UpdateMoveList() {
  // The last line of the list: the score as the game's text writes it.
  const QString result =
      IsOver(recordOutcome_) ? QString::fromLatin1(PgnResult(recordOutcome_)) : QString();
  MoveList->SetMoves(SanMoveList(Board->Record()), result);
  MarkShownMove();
}

void GameWindow::MarkShownMove() {
  const GameRecord& record = Board->Record();
  const int index = ListedHalfMoveOf(record, Board->CurrentMove(), Board->WhiteToMove());
  MoveList->Mark(index);
  const bool atEnd =
      Board->CurrentMove() == record.RecordEndMove && Board->WhiteToMove() == record.RecordEndWhite;
  if (atEnd)
    MoveList->ScrollToBottom();
  else
    MoveList->ScrollToHalfMove(index);
}

bool GameWindow::ComputerHeld() const {
  // Halted stays set when a side setter restarts the engine (a game started as Black), so the
  // engine's own stop request tells whether it was left stopped.
  return Board->Halted() && Board->EngineStopped();
}

void GameWindow::ShowGameState() {
  FollowHintPosition();
  const GameRecord& record = Board->Record();
  const GameOutcome shown = Board->Outcome();
  // A finished game's record cannot go on, so its end keeps the result while the player steps
  // through it; a move from an earlier position makes a new end, which is judged here in turn.
  if (Board->CurrentMove() == record.RecordEndMove && Board->WhiteToMove() == record.RecordEndWhite)
    recordOutcome_ = shown;
  const bool hasResultLine = !MoveList->ResultText().isEmpty();
  if (hasResultLine != IsOver(recordOutcome_))
    UpdateMoveList();
  else
    MarkShownMove();

  ResultBanner->SetText(FromView(OutcomeBanner(shown)));
  // The new-game panel lies over the banner's middle; the banner waits until it closes.
  ResultBanner->setVisible(IsOver(shown) && NewGamePanel->isHidden());

  const bool white = Board->WhiteToMove();
  const bool computerToMove = white ? Board->ComputerPlaysWhite() : Board->ComputerPlaysBlack();
  QString whoseMove = FromView(WhoseMoveText({shown, white, computerToMove, ComputerHeld()}));
  // An engine program names itself while it thinks; its fault is told until the person moves.
  if (opponent_ && computerToMove && !IsOver(shown) && !ComputerHeld())
    whoseMove = EngineTitle() + " THINKING";
  if (!engineNote_.isEmpty()) whoseMove = engineNote_;
  // Kept while the game cannot be written, so a player learns it before relying on it.
  if (SaveFailing()) whoseMove += " - NOT KEPT: DATA FOLDER NOT WRITABLE";
  if (!hintNote_.isEmpty()) whoseMove += " - " + hintNote_;
  if (!clockNote_.isEmpty()) whoseMove += " - " + clockNote_;
  WhoseMoveLine->setText(whoseMove);
  SayGameState(whoseMove);
  ShowEntryStates();
  ShowClocks();
}

void GameWindow::SayGameState(const QString& whoseMove) {
  const GameRecord& record = Board->Record();
  const int move = Board->CurrentMove();
  const bool white = Board->WhiteToMove();
  const QString position =
      QString::fromStdString(record.At(move, white).PositionText) + (white ? " w" : " b");
  QString message;
  if (position != spokenPosition_) {
    spokenPosition_ = position;
    const int before = white ? move - 1 : move;
    if (record.Contains(before, !white)) {
      if (const auto played = RecordMove(record, before, !white))
        message =
            QString::fromStdString(MoveInWords(RecordPosition(record, before, !white), *played));
    }
  }
  if (whoseMove != spokenWhoseMove_ || !message.isEmpty()) {
    spokenWhoseMove_ = whoseMove;
    message += (message.isEmpty() ? "" : ". ") + whoseMove;
  }
  if (!message.isEmpty()) SpokenStatus->Say(message);
}

void GameWindow::ShowGameStateLater() {
  // A move's events run while the move is still being made, and the command that played it
  // (a drop's UserMove) restarts the engine only after them: the window looks once all is done.
  if (stateUpdatePosted_) return;
  stateUpdatePosted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        stateUpdatePosted_ = false;
        ShowGameState();
      },
      Qt::QueuedConnection);
}
