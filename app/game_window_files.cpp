// Games as files and on the clipboard: OPEN GAME and SAVE GAME with their file dialogs, the game
// copied as PGN and the shown position as FEN, and either pasted.
#include <string>
#include <vector>

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include "app/dialog_engine_stop.h"
#include "app/game_chooser.h"
#include "app/game_status.h"
#include "app/game_window.h"
#include "app/move_list_rows.h"
#include "app/saved_game.h"
#include "art/window_layout.h"
#include "engine/levels.h"
#include "game/chess_game.h"

namespace {

// Games go out through GameAsPgn and WritePgn, to a file or the clipboard alike. They come in by
// two routes that end in ReplaceGame: a file or pasted PGN passes through OpenPgnText, a pasted
// position through PasteFen. ReplaceGame proves the new game on a scratch ChessGame, asks about
// the old one, and only then touches the board. Steps that return bool give false when the player
// declines or after a message has been shown, so callers need not report again.
const QString kPgnFilters = QStringLiteral("PGN games (*.pgn);;All files (*)");

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The platform may name a documents folder that was never created; the dialogs then start in the
  // home folder.
  return QDir(documents).exists() ? documents : QDir::homePath();
}

// "Player - Brenvik NORMAL 2026.12.16.pgn": who played, and when when it is known.
QString SuggestedFileName(const PgnGame& game) {
  QString name = QString::fromStdString(game.Tag("White") + " - " + game.Tag("Black"));
  const std::string date = game.Tag("Date");
  if (!date.empty() && date.find('?') == std::string::npos)
    name += ' ' + QString::fromStdString(date);
  // A slash in a player's name would be read as a folder separator.
  name.replace('/', '-');
  return name + ".pgn";
}

// Text whose first word has eight '/'-separated ranks is a position, anything else a game.
bool LooksLikeFen(const QString& text) {
  // Leading blanks are skipped, so indented text still counts. "8/8/8/4k3/8/8/4K3/8" splits into
  // eight parts; only the shape is tested here, and ParseFen judges the contents.
  const QString firstWord =
      text.section(QRegularExpression("\\s+"), 0, 0, QString::SectionSkipEmpty);
  return firstWord.split('/').size() == 8;
}

}  // namespace

void GameWindow::CreateFileEntries() {
  OpenGameArea = new TActiveArea(CentralPanel, kOpenGame.area);
  SaveGameArea = new TActiveArea(CentralPanel, kSaveGame.area);
  connect(OpenGameArea, &TActiveArea::clicked, this, &GameWindow::OpenGameClick);
  connect(SaveGameArea, &TActiveArea::clicked, this, &GameWindow::SaveGameClick);
}

// --- Saving
// ---------------------------------------------------------------------------------------

void GameWindow::SaveGameClick() {
  PlaySound("bip.wav");
  const DialogEngineStop engineStop(*this);
  QFileDialog dialog(this, "Save game", DocumentsFolder(), kPgnFilters);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("pgn");
  dialog.selectFile(SuggestedFileName(GameAsPgn()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  SaveGameFile(dialog.selectedFiles().front());
}

bool GameWindow::SaveGameFile(const QString& path) {
  QString error;
  if (SaveTextFile(path, WritePgn(GameAsPgn()), error)) return true;
  // The stop is made only on failure, just before the message box. When SaveGameClick is the
  // caller its own stop is still alive, so stops must be able to nest.
  const DialogEngineStop engineStop(*this);
  ShowFileMessage("The game could not be saved.", QDir::toNativeSeparators(path) + ": " + error);
  return false;
}

// --- Opening
// --------------------------------------------------------------------------------------

void GameWindow::OpenGameClick() {
  if (Board->MoveInProgress()) {
    // Never in the middle of a move: the game is replaced once the move is complete.
    QMetaObject::invokeMethod(this, &GameWindow::OpenGameClick, Qt::QueuedConnection);
    return;
  }
  PlaySound("bip.wav");
  const DialogEngineStop engineStop(*this);
  const QString path =
      QFileDialog::getOpenFileName(this, "Open game", DocumentsFolder(), kPgnFilters);
  if (!path.isEmpty()) OpenGameFile(path);
}

bool GameWindow::OpenGameFile(const QString& path) {
  const DialogEngineStop engineStop(*this);
  std::string text;
  QString error;
  if (!LoadTextFile(path, text, error)) {
    ShowFileMessage("The game could not be opened.", QDir::toNativeSeparators(path) + ": " + error);
    return false;
  }
  return OpenPgnText(text, QFileInfo(path).fileName());
}

bool GameWindow::OpenPgnText(std::string_view text, const QString& source) {
  const std::vector<PgnGame> games = ReadPgn(text);
  if (games.empty()) {
    ShowFileMessage("The game could not be opened.", source + ": there is no game in it.");
    return false;
  }
  int chosen = 0;
  if (games.size() > 1) {
    chosen = ChooseGame(this, games);
    // A negative index means that no game was chosen, which ends the opening without a message.
    if (chosen < 0) return false;
  }
  const PgnGame& game = games[static_cast<std::size_t>(chosen)];
  // Only the chosen game's error counts, so a faulty game elsewhere in the same file does not keep
  // a good one from being opened.
  if (!game.Error.empty()) {
    ShowFileMessage("The game could not be opened.",
                    source + ", " + QString::fromStdString(game.Error) + '.');
    return false;
  }
  return ReplaceGame(game, /*keepTags=*/true, source + QString(", line %1: ").arg(game.Line));
}

// --- Copy and paste
// -------------------------------------------------------------------------------

void GameWindow::CopyGame() {
  // The text is built as for SAVE GAME, so a copied game and a saved one read the same.
  QGuiApplication::clipboard()->setText(QString::fromStdString(WritePgn(GameAsPgn())));
}

void GameWindow::CopyPosition() {
  const FenPosition shown{Board->Snapshot(), Board->HalfMoveClock(), Board->CurrentMove()};
  QGuiApplication::clipboard()->setText(QString::fromStdString(ToFen(shown)));
}

void GameWindow::PasteGameOrPosition() {
  if (Board->MoveInProgress()) {
    QMetaObject::invokeMethod(this, &GameWindow::PasteGameOrPosition, Qt::QueuedConnection);
    return;
  }
  PasteText(QGuiApplication::clipboard()->text());
}

bool GameWindow::PasteText(const QString& text) {
  const DialogEngineStop engineStop(*this);
  if (text.trimmed().isEmpty()) {
    ShowFileMessage("There is nothing to paste.",
                    "Copy a game (PGN) or a position (FEN) first, then paste it here.");
    return false;
  }
  if (LooksLikeFen(text)) return PasteFen(text);
  return OpenPgnText(text.toStdString(), "The pasted text");
}

bool GameWindow::PasteFen(const QString& text) {
  // The position is the first line that holds anything.
  const QStringList lines = text.split('\n');
  int line = 0;
  while (lines[line].trimmed().isEmpty()) ++line;
  const QString where = QString("The pasted position, line %1: ").arg(line + 1);
  FenPosition position;
  std::string error;
  // Trimming also takes off the carriage return that Windows line ends leave after the split.
  if (!ParseFen(lines[line].trimmed().toStdString(), position, error)) {
    ShowFileMessage("The position could not be set up.",
                    where + QString::fromStdString(error) + '.');
    return false;
  }
  PgnGame game;
  game.Start = position;
  return ReplaceGame(game, /*keepTags=*/false, where);
}

// --- Replacing the game
// ---------------------------------------------------------------------------

bool GameWindow::ReplaceGame(const PgnGame& game, bool keepTags, const QString& where) {
  std::string error;
  // A game that cannot be loaded is refused here, before the player is asked to give up the
  // current one and while the board is still unchanged.
  if (ChessGame check; !check.LoadGame(game.Start, game.Moves, game.Moves.size(), error)) {
    ShowFileMessage(
        keepTags ? "The game could not be opened." : "The position could not be set up.",
        where + QString::fromStdString(error) + '.');
    return false;
  }
  if (!ConfirmReplacingGame()) return false;

  // A game of two players from here on: the computer is taken off before the game arrives, so
  // that it never starts on the loaded position.
  PlaySound("abre.wav");
  ShieldUnderPanel(false);
  NewGamePanel->hide();
  TwoPlayersPicture->show();
  LevelMarker->hide();
  // This also drops a running engine program, switches the board's outside engine off and clears
  // any note about a failed engine.
  UseOpponentOfNextGame(std::nullopt);
  Board->SetComputerPlaysWhite(false);
  Board->SetComputerPlaysBlack(false);
  // The load stands outside the assertion because Q_ASSERT vanishes from release builds, and its
  // condition with it.
  [[maybe_unused]] const bool loaded =
      Board->LoadGame(game.Start, game.Moves, game.Moves.size(), error);
  Q_ASSERT(loaded);  // the same game loaded on the scratch game
  TakeClocksOf(keepTags ? game : PgnGame{}, std::nullopt, where);
  SetOrientation(/*whiteOnTop=*/false);
  // An opened game keeps its own tags (its Result stands until play goes on); a pasted position
  // is a casual game of this window.
  if (keepTags) {
    SetGameTags(game.Tags);
    SaveGameSoon();
  } else {
    BeginCasualGame();
  }
  // ConfirmReplacingGame reads this outcome next time, so a loaded game that is already over can
  // be replaced without a question.
  recordOutcome_ = Board->Outcome();
  UpdateMoveList();
  ShowGameState();
  return true;
}

bool GameWindow::ConfirmReplacingGame() {
  // With no moves listed or the game over there is nothing to lose, so no question is asked.
  if (ListedHalfMoveCount(Board->Record()) == 0 || IsOver(recordOutcome_)) return true;
  QMessageBox box(QMessageBox::Question, "Replace the game?",
                  "The game on the board is not finished. Replace it?", QMessageBox::NoButton,
                  this);
  box.setInformativeText("Its moves are lost unless it was saved (SAVE GAME).");
  QPushButton* replace = box.addButton("Replace", QMessageBox::AcceptRole);
  QPushButton* keep = box.addButton("Keep playing", QMessageBox::RejectRole);
  box.setDefaultButton(replace);
  box.setEscapeButton(keep);
  box.exec();
  // Escape counts as the keep button, so only a press of Replace gives true; Enter presses
  // Replace, the default.
  return box.clickedButton() == replace;
}

void GameWindow::ShowFileMessage(const QString& what, const QString& why) {
  // Spoken first, because exec does not return until the box is closed.
  SpokenStatus->Say(what + ' ' + why);
  QMessageBox box(QMessageBox::Warning, "Brenvik", what, QMessageBox::Ok, this);
  box.setInformativeText(why);
  box.exec();
}
