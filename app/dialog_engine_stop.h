// GameWindow::DialogEngineStop, shared by the window's commands that open a modal dialog.
#pragma once

#include "app/game_window.h"

// Keeps the engine and the clock still while a modal dialog is open, and starts the engine again
// afterwards unless it had been stopped before (after BACK, or with the new-game panel open).
// Afterwards the window is made the active window again: without a window manager nothing else
// gives it back the keys.
class GameWindow::DialogEngineStop {
 public:
  explicit DialogEngineStop(GameWindow& window)
      : window_(window), restart_(!window.ComputerHeld()) {
    window_.Board->StopThinking();
    ++window_.dialogsOpen_;  // and the clock stands
    window_.ShowClocks();
  }
  ~DialogEngineStop() {
    --window_.dialogsOpen_;
    window_.ShowClocks();
    if (restart_) window_.Board->StartThinking();
    window_.activateWindow();
  }
  DialogEngineStop(const DialogEngineStop&) = delete;
  DialogEngineStop& operator=(const DialogEngineStop&) = delete;

 private:
  GameWindow& window_;
  bool restart_;
};
