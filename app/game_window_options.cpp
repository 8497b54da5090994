// The board and sound options: ROTATE BOARD, HIDE / SHOW BOARDLINES, SOUND ON / OFF, and the
// choices remembered from the last run.
#include "app/game_window.h"

#include "app/remembered.h"
#include "art/window_layout.h"

void GameWindow::RotateBoardClick() {
  PlaySound("bip.wav");
  SetOrientation(!Board->WhiteOnTop());
  ClearHint();
  ShowGameState();
  KeepGameChange();
}

void GameWindow::BoardLinesClick() {
  PlaySound("bip.wav");
  const bool linesOn = !Board->BoardLines();
  Board->SetBoardLines(linesOn);
  ShowBoardlinesCover->setVisible(!linesOn);
  RememberBoardLines(linesOn);
  ShowEntryStates();
}

void GameWindow::SoundClick() {
  // Played before the switch changes: heard when switching off, silent when switching on.
  PlaySound("bip.wav");
  soundOn_ = !soundOn_;
  SoundOffCover->setVisible(!soundOn_);
  RememberSound(soundOn_);
  ShowEntryStates();
}

void GameWindow::RestoreRememberedChoices() {
  const TRememberedChoices choices = LoadRememberedChoices();
  // The game behind the first panel is played at the remembered level.
  pendingLevel_ = choices.Level;
  engineMoveTime_ = choices.EngineMoveTime;
  // The remembered engine is offered again once the search for engines finds it.
  if (!choices.OpponentPath.empty())
    rememberedEngine_ = EngineChoice{choices.OpponentPath, "", {choices.OpponentElo}};
  ShowLevelTick(pendingLevel_);
  Board->SetSearchDepth(LevelDepth(pendingLevel_));
  ShowLevelMarker();
  soundOn_ = choices.SoundOn;
  SoundOffCover->setVisible(!soundOn_);
  Board->SetBoardLines(choices.BoardLines);
  ShowBoardlinesCover->setVisible(!choices.BoardLines);
}
