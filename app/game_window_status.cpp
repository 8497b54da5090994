// What the window shows of the game besides the board: the move list with its marked line and
// its result line, the result banner over the board and the whose-move line under it.
#include <string>
#include <vector>

#include <QMetaObject>
#include <QSignalBlocker>

#include "app/game_status.h"
#include "app/game_window.h"
#include "app/move_list_rows.h"
#include "app/window_colours.h"

namespace {
QString FromView(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

void GameWindow::UpdateMoveList() {
  std::vector<std::string> lines;
  Board->GetMoveList(lines);
  {
    // Emptying the list would report row -1: nothing was chosen.
    const QSignalBlocker blocker(MoveList);
    MoveList->clear();
  }
  for (const std::string& line : lines) {
    auto* item = new QListWidgetItem(QString::fromStdString(line), MoveList);
    item->setSizeHint(QSize(0, ListLineHeight()));
  }
  if (IsOver(recordOutcome_)) {
    auto* result = new QListWidgetItem(FromView(OutcomeScore(recordOutcome_)), MoveList);
    result->setSizeHint(QSize(0, ListLineHeight()));
    result->setTextAlignment(Qt::AlignCenter);
    result->setForeground(kHeadingGold);
    // A score, not a move: it cannot be marked, and choosing it shows nothing new.
    result->setFlags(Qt::ItemIsEnabled);
  }
  MarkShownMove();
}

void GameWindow::MarkShownMove() {
  const GameRecord& record = Board->Record();
  const int row = ListRowOf(record, Board->CurrentMove(), Board->WhiteToMove());
  {
    const QSignalBlocker blocker(MoveList);
    MoveList->setCurrentRow(row);
    if (row < 0) MoveList->clearSelection();
  }
  const bool atEnd =
      Board->CurrentMove() == record.RecordEndMove && Board->WhiteToMove() == record.RecordEndWhite;
  if (atEnd)
    MoveList->scrollToBottom();
  else
    MoveList->scrollToItem(MoveList->item(row));
}

bool GameWindow::ComputerHeld() const {
  // Halted stays set when a side setter restarts the engine (a game started as Black), so the
  // engine's own stop request tells whether it was left stopped.
  return Board->Halted() && Board->EngineThread().StopRequested();
}

void GameWindow::ShowGameState() {
  const GameRecord& record = Board->Record();
  const GameOutcome shown = Board->Outcome();
  // A finished game's record cannot go on, so its end keeps the result while the player steps
  // through it; a move from an earlier position makes a new end, which is judged here in turn.
  if (Board->CurrentMove() == record.RecordEndMove && Board->WhiteToMove() == record.RecordEndWhite)
    recordOutcome_ = shown;
  const bool hasResultLine = MoveList->count() > MoveRowCount(record);
  if (hasResultLine != IsOver(recordOutcome_))
    UpdateMoveList();
  else
    MarkShownMove();

  ResultBanner->SetText(FromView(OutcomeBanner(shown)));
  // The new-game panel lies over the banner's middle; the banner waits until it closes.
  ResultBanner->setVisible(IsOver(shown) && NewGamePanel->isHidden());

  const bool white = Board->WhiteToMove();
  const bool computerToMove = white ? Board->ComputerPlaysWhite() : Board->ComputerPlaysBlack();
  WhoseMoveLine->setText(FromView(WhoseMoveText({shown, white, computerToMove, ComputerHeld()})));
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
