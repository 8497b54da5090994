// The new-game panel: its elements, the pending level (also chosen from the LEVEL entries during
// a game), and the start of a game as White, as Black or for two players (White at the bottom).
#include "app/game_window.h"

#include <QApplication>

#include "app/remembered.h"
#include "app/widgets.h"

namespace {
constexpr int kLevelTickLeft = 208;
}  // namespace

void GameWindow::CreateNewGamePanel() {
  NewGamePanel = new QWidget(CentralPanel);
  NewGamePanel->setGeometry(223, 167, 355, 204);
  NewGameBackground = NewPicture(NewGamePanel, {0, 0, 361, 204}, ":/window/new-game-panel.png");
  LevelTick = NewPicture(NewGamePanel, {kLevelTickLeft, LevelInfo(pendingLevel_).TickTop, 20, 18},
                         ":/window/level-tick.png");
  PlayWhiteArea = new TActiveArea(NewGamePanel, {16, 47, 165, 33});
  PlayBlackArea = new TActiveArea(NewGamePanel, {17, 90, 165, 33});
  TwoPlayersArea = new TActiveArea(NewGamePanel, {18, 135, 164, 30});
  CancelArea = new TActiveArea(NewGamePanel, {147, 179, 73, 18});
  for (std::size_t i = 0; i < LevelAreas.size(); ++i)
    LevelAreas[i] = new TActiveArea(NewGamePanel, kLevels[i].Area);
}

void GameWindow::NewGameClick() {
  PlaySound("bip.wav");
  // The shield goes on before the wait for the engine, which keeps dispatching clicks and keys.
  QWidget* focused = QApplication::focusWidget();
  const bool focusOnElement = focused && focused != this;
  ShieldUnderPanel(true);
  Board->StopThinking();
  NewGamePanel->show();
  // A player on the keyboard goes on in the panel.
  if (focusOnElement) PlayWhiteArea->setFocus(Qt::TabFocusReason);
  ShowGameState();
}

void GameWindow::ShowLevelTick(TLevel level) {
  MoveInLayout(LevelTick, {kLevelTickLeft, LevelInfo(level).TickTop});
}

void GameWindow::LevelClick(TLevel level) {
  PlaySound("bip.wav");
  pendingLevel_ = level;
  // A level is the built-in engine's: an engine program chosen before gives way.
  pendingEngine_.reset();
  ShowLevelTick(level);
  RememberLevel(level);
  ShowEntryStates();
}

void GameWindow::LevelEntryClick(TLevel level) {
  LevelClick(level);
  // In a two-player game the level waits for the next game against the computer.
  if (!Board->ComputerPlaysWhite() && !Board->ComputerPlaysBlack()) return;
  // A search under way starts again at the new depth; a stopped engine stays stopped.
  const bool restart = !ComputerHeld();
  if (restart) Board->StopThinking();
  if (opponent_) BuiltInEngineTakesOver();
  Board->SetSearchDepth(LevelDepth(level));
  if (restart) Board->StartThinking();
  ShowLevelMarker();
  GameLevelChanged();
}

void GameWindow::StartGameAgainstComputer(bool computerPlaysWhite) {
  PlaySound("abre.wav");
  ShieldUnderPanel(false);
  TwoPlayersPicture->hide();
  Board->NewGame();
  NewGamePanel->hide();
  UpdateMoveList();
  UseOpponentOfNextGame(pendingEngine_);
  Board->SetSearchDepth(LevelDepth(pendingLevel_));
  Board->SetComputerPlaysWhite(computerPlaysWhite);
  Board->SetComputerPlaysBlack(!computerPlaysWhite);
  SetOrientation(/*whiteOnTop=*/computerPlaysWhite);
  ShowLevelMarker();
  ShowGameState();
  BeginCasualGame();
}

void GameWindow::ShowLevelMarker() {
  // The LEVEL group is the built-in engine's: no level is ticked while a program plays.
  if (opponent_) {
    LevelMarker->hide();
    return;
  }
  MoveInLayout(LevelMarker, LevelInfo(pendingLevel_).MarkerAt);
  LevelMarker->show();
}

void GameWindow::TwoPlayersClick() {
  PlaySound("abre.wav");
  ShieldUnderPanel(false);
  TwoPlayersPicture->show();
  LevelMarker->hide();
  Board->NewGame();
  NewGamePanel->hide();
  UpdateMoveList();
  UseOpponentOfNextGame(std::nullopt);
  Board->SetComputerPlaysWhite(false);
  Board->SetComputerPlaysBlack(false);
  SetOrientation(/*whiteOnTop=*/false);
  ShowGameState();
  BeginCasualGame();
}

void GameWindow::CancelClick() {
  PlaySound("abre.wav");
  ShieldUnderPanel(false);
  NewGamePanel->hide();
  Board->StartThinking();
  ShowGameState();
}
