// The game kept between runs: the window writes the game in progress to the autosave file after
// every move and every change of what the file holds, and the next window restores it.
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include <QDate>
#include <QEvent>
#include <QFile>
#include <QMetaObject>

#include "app/first_paint_watch.h"
#include "app/game_status.h"
#include "app/game_window.h"
#include "app/move_list_rows.h"
#include "app/saved_game.h"

namespace {

// Half-moves from the record's start to (move, white).
int HalfMovesFromStart(const GameRecord& record, int move, bool white) {
  return HalfMoveIndex(move, white) -
         HalfMoveIndex(record.RecordStartMove, record.RecordStartWhite);
}

bool AtRecordEnd(const TChessBrd& board) {
  const GameRecord& record = board.Record();
  return board.CurrentMove() == record.RecordEndMove &&
         board.WhiteToMove() == record.RecordEndWhite;
}

// How long a failing write waits when a move is still being made under it (a handler's nested
// event loop): long enough not to spin that loop.
constexpr int kRetryWhileMoving = 50;  // milliseconds

}  // namespace

void GameWindow::SaveGameSoon() {
  gameBegun_ = true;
  if (savePosted_) return;
  savePosted_ = true;
  // Queued: the move's events and the engine's synchronous call are over when it runs, and it is
  // dropped with the window (whose destructor writes a pending save itself).
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (Board->MoveInProgress()) {
          // A handler waits in an event loop inside a move: the game is written once it is made.
          timeSource_->After(kRetryWhileMoving, this, [this] {
            savePosted_ = false;
            SaveGameSoon();
          });
          return;
        }
        // A direct SaveGameNow since it was posted has done the work.
        if (savePosted_) SaveGameNow();
      },
      Qt::QueuedConnection);
}

void GameWindow::SetTimeSource(TTimeSource& source) {
  timeSource_ = &source;
  Board->SetTimeSource(source);
}

void GameWindow::KeepGameChange() {
  if (gameBegun_) SaveGameSoon();
}

void GameWindow::GameLevelChanged() {
  // Only a name this window gave ("Brenvik" and a level, after an engine's name when the
  // built-in engine took over from it) is renamed.
  const bool computerWhite = Board->ComputerPlaysWhite();
  const std::string side = computerWhite ? "White" : "Black";
  const std::string given = failedEngine_.empty() ? "Brenvik " : failedEngine_ + ", then Brenvik ";
  for (PgnTag& tag : gameTags_) {
    if (tag.Name == side && (tag.Value.starts_with(given) || tag.Value == EnginePlayerName()))
      tag.Value = PlayerName(computerWhite);
  }
  KeepGameChange();
}

void GameWindow::SaveGameNow() {
  savePosted_ = false;
  SavedGame saved;
  saved.Game = GameAsPgn();
  saved.Shown = static_cast<std::size_t>(
      HalfMovesFromStart(Board->Record(), Board->CurrentMove(), Board->WhiteToMove()));
  saved.ComputerPlaysWhite = Board->ComputerPlaysWhite();
  saved.ComputerPlaysBlack = Board->ComputerPlaysBlack();
  saved.Level = static_cast<int>(GameLevel());
  saved.WhiteOnTop = Board->WhiteOnTop();
  saved.Declared = Board->DeclaredEnding();
  if (clock_->On()) saved.ClockNow = clock_->Now();
  if (opponent_ && (saved.ComputerPlaysWhite || saved.ComputerPlaysBlack)) {
    saved.EnginePath = engineArgv0_;
    saved.EngineElo = engineStrength_.Elo;
  }
  QString error;
  const bool written = SaveTextFile(AutosavePath(), WriteSavedGame(saved), error);
  if (!written && !saveWarned_) {
    saveWarned_ = true;
    std::fprintf(stderr, "brenvik: the game in progress cannot be kept in %s: %s\n",
                 qPrintable(AutosavePath()), qPrintable(error));
  }
  if (written == saveFailing_) {
    saveFailing_ = !written;
    ShowGameState();
  }
}

PgnGame GameWindow::GameAsPgn() const {
  PgnGame game = RecordToPgn(Board->Record());
  game.Tags = gameTags_;
  // The window judges the record's end whenever it is shown; a write may come first.
  const GameOutcome end = AtRecordEnd(*Board) ? Board->Outcome() : recordOutcome_;
  const std::string result = game.Tag("Result");
  if (IsOver(end) || result.empty() || result == kUnfinishedResult) SetPgnResult(game, end);
  PutClocksInto(game);
  return game;
}

void GameWindow::BeginCasualGame() {
  const std::string date = QDate::currentDate().toString("yyyy.MM.dd").toStdString();
  gameTags_ = CasualGamePgn(Board->Record(), GameOutcome::Ongoing, PlayerName(true),
                            PlayerName(false), date)
                  .Tags;
  SaveGameSoon();
}

std::string GameWindow::PlayerName(bool white) const {
  const bool computer = white ? Board->ComputerPlaysWhite() : Board->ComputerPlaysBlack();
  if (!computer) return "Player";
  if (opponent_) return EnginePlayerName();
  const std::string builtIn = "Brenvik " + std::string(LevelName(GameLevel()));
  // After an engine's fault the built-in engine played on.
  return failedEngine_.empty() ? builtIn : failedEngine_ + ", then " + builtIn;
}

TLevel GameWindow::GameLevel() const {
  for (std::size_t i = 0; i < kLevels.size(); ++i) {
    const auto level = static_cast<TLevel>(i);
    if (LevelDepth(level) == Board->SearchDepth()) return level;
  }
  return TLevel::Normal;
}

bool GameWindow::RestoreAutosave() {
  const QString path = AutosavePath();
  if (!QFile::exists(path)) return false;
  std::string text;
  QString unreadable;
  if (!LoadTextFile(path, text, unreadable)) {
    SetAsideAutosave(path, unreadable);
    return false;
  }
  SavedGame saved;
  std::string error;
  if (!ReadSavedGame(text, saved, error)) {
    SetAsideAutosave(path, QString::fromStdString(error));
    return false;
  }
  // Loaded at its end first, where the game's result is judged; then the shown position.
  const std::vector<BoardMove>& moves = saved.Game.Moves;
  if (!Board->LoadGame(saved.Game.Start, moves, moves.size(), error)) {
    SetAsideAutosave(path, QString::fromStdString(error));
    return false;
  }
  TakeClocksOf(saved.Game, saved.ClockNow, QString());
  // The mode's setters start the engine again: it stays stopped until the window is on the
  // screen, and never moves before.
  if (!saved.EnginePath.empty() && (saved.ComputerPlaysWhite || saved.ComputerPlaysBlack))
    RestoreEngine(saved);
  const auto level = static_cast<TLevel>(saved.Level);
  Board->SetSearchDepth(LevelDepth(level));
  Board->SetComputerPlaysWhite(saved.ComputerPlaysWhite);
  Board->SetComputerPlaysBlack(saved.ComputerPlaysBlack);
  Board->StopThinking();
  // A resignation or a loss on time ends the game where the position does not.
  if (saved.Declared != GameOutcome::Ongoing) Board->DeclareEnding(saved.Declared);
  recordOutcome_ = Board->Outcome();
  if (saved.Shown < moves.size()) {
    const GameRecord& record = Board->Record();
    const int index = HalfMoveIndex(record.RecordStartMove, record.RecordStartWhite) +
                      static_cast<int>(saved.Shown);
    Board->GotoMove(MoveAtHalfMove(index), WhiteAtHalfMove(index));
  }
  gameTags_ = std::move(saved.Game.Tags);

  ShieldUnderPanel(false);
  NewGamePanel->hide();
  SetOrientation(saved.WhiteOnTop);
  const bool twoPlayers = !saved.ComputerPlaysWhite && !saved.ComputerPlaysBlack;
  TwoPlayersPicture->setVisible(twoPlayers);
  if (twoPlayers) {
    // The panel keeps the remembered level for the next game against the computer.
    LevelMarker->hide();
  } else {
    pendingLevel_ = level;
    ShowLevelTick(level);
    ShowLevelMarker();
  }
  UpdateMoveList();

  // A game shown at the record's end goes on once the board is on the screen (the engine moves
  // when the computer is to move); one shown earlier waits for PLAY or a move, as after BACK.
  if (AtRecordEnd(*Board)) {
    new FirstPaintWatch(Board, [this] {
      QMetaObject::invokeMethod(
          this,
          [this] {
            // Unless the player has opened the panel or stepped back in the meantime; a
            // resigned game has nothing left for the computer to play.
            if (NewGamePanel->isVisible() || !AtRecordEnd(*Board)) return;
            if (IsDeclaredEnding(Board->Outcome())) return;
            // Play resumes with the computer's move; a person's clock waits for a move or PLAY.
            if (Board->WhiteToMove() ? Board->ComputerPlaysWhite() : Board->ComputerPlaysBlack())
              ClockPlayResumes();
            Board->StartThinking();
            ShowGameState();
          },
          Qt::QueuedConnection);
    });
  }
  gameBegun_ = true;
  restoredGame_ = true;
  return true;
}

void GameWindow::SetAsideAutosave(const QString& path, const QString& reason) {
  const QString aside = SetAside(path);
  if (aside.isEmpty()) {
    std::fprintf(stderr, "brenvik: the saved game %s is damaged (%s) and could not be set aside\n",
                 qPrintable(path), qPrintable(reason));
  } else {
    std::fprintf(stderr, "brenvik: the saved game %s is damaged (%s); set aside as %s\n",
                 qPrintable(path), qPrintable(reason), qPrintable(aside));
  }
}
