// HINT: a move suggested to the person to move, searched apart from the board's engine and shown
// as an arrow and on the whose-move line until the position it was asked for is left.
#include <QMetaObject>

#include "app/game_status.h"
#include "app/game_window.h"
#include "game/pgn.h"

bool GameWindow::HintSearching() const {
  return hintSearch_ && hintSearch_->Searching();
}

void GameWindow::UseHintEngine(std::optional<std::string> stockfish) {
  if (hintSearch_) ClearHint();
  hintSearch_ = std::make_unique<THintSearch>(std::move(stockfish));
}

QString GameWindow::WhyNoHint() const {
  // Over where it stands, even while the player looks at an earlier position.
  if (IsOver(Board->Outcome()) || IsOver(recordOutcome_)) return "NO HINT: THE GAME IS OVER";
  if (!Board->AtRecordEnd()) return "NO HINT: GO TO THE LAST MOVE (NEXT)";
  const bool computerToMove =
      Board->WhiteToMove() ? Board->ComputerPlaysWhite() : Board->ComputerPlaysBlack();
  if (computerToMove) return "NO HINT: THE COMPUTER IS TO MOVE";
  return {};
}

QString GameWindow::HintPositionKey() const {
  const GameRecord& record = Board->Record();
  return QString::fromStdString(Board->Position()) + (Board->WhiteToMove() ? " w " : " b ") +
         QString::number(Board->CurrentMove()) + " " + QString::number(record.RecordEndMove) +
         (record.RecordEndWhite ? " w" : " b");
}

void GameWindow::HintClick() {
  if (Board->MoveInProgress()) {
    // The position is only partly made: the hint is asked for once the move is complete.
    QMetaObject::invokeMethod(this, &GameWindow::HintClick, Qt::QueuedConnection);
    return;
  }
  if (NewGamePanel->isVisible()) return;
  const QString position = HintPositionKey();
  // Asked again for the same position: the answer (or the search) stands.
  if (!hintNote_.isEmpty() && position == hintPosition_) return;
  PlaySound("bip.wav");
  ClearHint();
  hintPosition_ = position;
  hintNote_ = WhyNoHint();
  if (hintNote_.isEmpty()) {
    hintNote_ = "HINT: THINKING";
    const PgnGame game = RecordToPgn(Board->Record());
    hintSearch_->Ask(game.Start, game.Moves,
                     [this](const THintAnswer& answer) { HintFound(answer); });
  }
  ShowGameState();
}

void GameWindow::HintFound(const THintAnswer& answer) {
  // A change of position cancels the search; this is the position it was asked for.
  if (HintPositionKey() != hintPosition_) return;
  if (answer.Move) {
    hintNote_ = "HINT: " + QString::fromStdString(MoveToSan(Board->Snapshot(), *answer.Move));
    Board->SetArrows({{answer.Move->From, answer.Move->To}});
  } else {
    hintNote_ = "NO HINT: NO MOVE FOUND";
  }
  ShowGameState();
}

void GameWindow::ClearHint() {
  hintSearch_->Cancel();
  hintNote_.clear();
  hintPosition_.clear();
  Board->ClearArrows();
}

void GameWindow::FollowHintPosition() {
  if (hintNote_.isEmpty()) return;
  if (NewGamePanel->isVisible() || HintPositionKey() != hintPosition_) ClearHint();
}
