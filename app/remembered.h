// The player's choices that the game keeps between runs: the level, the sound switch and the
// board lines, and whether the game is played in a normal window. They live in the user's settings
// (QSettings under the application's organisation and name, which main sets: the configuration
// folder's brenvik/brenvik.conf).
//
// Contract: Load gives the defaults (NORMAL, sound on, lines on, full screen, no clock) for
// anything never stored or stored in a form it does not read; each Remember call stores one
// choice at once.
#pragma once

#include <optional>
#include <string>

#include "app/levels.h"
#include "game/time_control.h"

struct TRememberedChoices {
  TLevel Level = TLevel::Normal;
  bool SoundOn = true;
  bool BoardLines = true;
  bool InWindow = false;  // a normal window rather than the whole screen (F11)
  // An engine program's time for each move, in milliseconds: a setting of the file only
  // ("engineMoveTime"), from kMinEngineMoveTime to kMaxEngineMoveTime.
  int EngineMoveTime = 1000;
  // The opponent chosen in the panel: an engine program's path and its Elo (empty: full
  // strength), or no path for the built-in engine.
  std::string OpponentPath;
  std::optional<int> OpponentElo;
  // The time control of the panel ("timeControl", "5+3" or "none"): none by default.
  std::optional<TimeControl> Clock;
};

inline constexpr int kMinEngineMoveTime = 50;
inline constexpr int kMaxEngineMoveTime = 60000;

TRememberedChoices LoadRememberedChoices();
void RememberLevel(TLevel level);
void RememberSound(bool on);
void RememberBoardLines(bool on);
void RememberWindowMode(bool inWindow);
// An empty path stands for the built-in engine.
void RememberOpponent(const std::string& path, std::optional<int> elo);
void RememberTimeControl(const std::optional<TimeControl>& control);
