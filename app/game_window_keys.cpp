// The window's keys: the shortcuts of its commands, the key help (F1) and Escape.
#include <algorithm>
#include <array>

#include <QKeyEvent>
#include <QShortcut>

#include "app/game_window.h"
#include "art/window_layout.h"

namespace {
struct KeyCommand {
  std::array<QKeyCombination, 2> keys;  // the second may be empty
  const char* label;                    // the keys as the help shows them
  const char* action;
  void (GameWindow::*command)();  // null for keys some other element handles
};

// Every key of the window, in the order the help lists them. The README carries the same table.
const std::array<KeyCommand, 20> kKeyCommands{{
    {{Qt::CTRL | Qt::Key_N}, "CTRL+N", "NEW GAME", &GameWindow::NewGameClick},
    {{Qt::CTRL | Qt::Key_Q}, "CTRL+Q", "EXIT", &GameWindow::ExitClick},
    {{Qt::CTRL | Qt::SHIFT | Qt::Key_R}, "CTRL+SHIFT+R", "RESIGN", &GameWindow::ResignClick},
    {{QKeyCombination(Qt::Key_Left), QKeyCombination(Qt::Key_PageUp)},
     "LEFT, PAGE UP",
     "BACK",
     &GameWindow::BackClick},
    {{QKeyCombination(Qt::Key_Right), QKeyCombination(Qt::Key_PageDown)},
     "RIGHT, PAGE DOWN",
     "NEXT",
     &GameWindow::NextClick},
    {{}, "UP, DOWN", "A MOVE OF THE HISTORY LIST", nullptr},
    {{QKeyCombination(Qt::Key_H)}, "H", "HINT", &GameWindow::HintClick},
    {{Qt::CTRL | Qt::Key_R}, "CTRL+R", "ROTATE BOARD", &GameWindow::RotateBoardClick},
    {{Qt::CTRL | Qt::Key_M}, "CTRL+M", "SOUND ON / OFF", &GameWindow::SoundClick},
    {{Qt::CTRL | Qt::Key_O}, "CTRL+O", "OPEN GAME", &GameWindow::OpenGameClick},
    {{Qt::CTRL | Qt::Key_S}, "CTRL+S", "SAVE GAME", &GameWindow::SaveGameClick},
    {{Qt::CTRL | Qt::Key_C}, "CTRL+C", "COPY THE GAME (PGN)", &GameWindow::CopyGame},
    {{Qt::CTRL | Qt::SHIFT | Qt::Key_C},
     "CTRL+SHIFT+C",
     "COPY THE POSITION (FEN)",
     &GameWindow::CopyPosition},
    {{Qt::CTRL | Qt::Key_V},
     "CTRL+V",
     "PASTE A GAME OR POSITION",
     &GameWindow::PasteGameOrPosition},
    {{QKeyCombination(Qt::Key_F1)}, "F1", "THESE KEYS (THE CLOCK PAUSES)", &GameWindow::HelpKey},
    {{QKeyCombination(Qt::Key_F11)}, "F11", "FULL SCREEN / WINDOW", &GameWindow::ToggleWindowMode},
    {{}, "TAB, SHIFT+TAB", "NEXT / PREVIOUS ENTRY", nullptr},
    {{}, "ENTER, SPACE", "PRESS THE ENTRY", nullptr},
    {{}, "ARROWS, ENTER", "ON THE BOARD: MOVE A PIECE", nullptr},
    {{}, "ESC", "CANCEL: MOVE, KEYS, NEW GAME", nullptr},
}};
}  // namespace

void GameWindow::CreateHelpOverlay() {
  std::vector<THelpOverlay::Row> rows;
  for (const KeyCommand& key : kKeyCommands) rows.push_back({key.label, key.action});
  // Where the new-game panel's picture opens, over the board's middle, as tall as its rows need.
  const QRect panel(kNewGamePanel.topLeft(), kNewGamePicture);
  const int height = THelpOverlay::HeightFor(int(rows.size()));
  const QRect place(panel.left(), panel.center().y() + 1 - height / 2, panel.width(), height);
  HelpOverlay = new THelpOverlay(CentralPanel, place, std::move(rows));
  HelpOverlay->hide();
}

void GameWindow::ConnectKeys() {
  // The keys of entries that the new-game panel's shield covers rest while it is open, as the
  // entries do (ShieldUnderPanel); EXIT and the file and clipboard commands stay.
  const std::array<void (GameWindow::*)(), 7> shielded{
      &GameWindow::NewGameClick,     &GameWindow::BackClick,  &GameWindow::NextClick,
      &GameWindow::RotateBoardClick, &GameWindow::SoundClick, &GameWindow::ResignClick,
      &GameWindow::HintClick};
  for (const KeyCommand& key : kKeyCommands) {
    if (!key.command) continue;
    for (const QKeyCombination& combination : key.keys) {
      if (combination.key() == Qt::Key(0)) continue;
      auto* shortcut = new QShortcut(QKeySequence(combination), this);
      shortcut->setContext(Qt::WindowShortcut);
      connect(shortcut, &QShortcut::activated, this, key.command);
      if (std::find(shielded.begin(), shielded.end(), key.command) != shielded.end())
        shieldedKeys_.push_back(shortcut);
    }
  }
}

void GameWindow::HelpKey() {
  HelpOverlay->setVisible(HelpOverlay->isHidden());
  if (HelpOverlay->isVisible()) HelpOverlay->raise();
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
  // Escape is no shortcut: a shortcut would take the key before the board's drag sees it (the
  // drag is cancelled by any Escape the application receives). Here it arrives only when the
  // element with the focus left it.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    EscapePressed();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool GameWindow::BoardTakesEscape() {
  // A drag, the promotion chooser or a selected piece: Escape puts it back and goes no further.
  if (!Board->HasPendingInput()) return false;
  Board->CancelPendingInput();
  return true;
}

void GameWindow::EscapePressed() {
  // The innermost first: the board's own input, then the key help, then the new-game panel.
  if (BoardTakesEscape()) return;
  if (HelpOverlay->isVisible()) {
    HelpOverlay->hide();
    return;
  }
  if (NewGamePanel->isVisible()) CancelClick();
}
