// The command line of brenvik, read before the application object exists, so that --help and a
// mistake are answered without a display:
//   --window     a normal window with a title bar instead of covering the screen
//   --play white|black|two   the person's side (two: two people at one board)
//   --level NAME             the built-in engine's level (NOVICE .. MASTER, any case)
//   --opponent NAME|PATH     an engine program: a name looked up as installed programs are, or a
//                            path (a word with a '/')
//   --elo N|full             the engine's strength: an Elo from 100 to 4000, or full strength
//   --clock M+S|none         the time control: M minutes for each side (1 to 180) and S seconds
//                            added after each move (0 to 60), or no clock
//   --scale F    pins the window's scale factor: 1 to 4 in steps of 0.25 ("--scale=F" too)
//   --help, -h   prints the usage and ends
//   --version    prints the program's name and version and ends
//
// Contract: ParseGameCommandLine never prints and touches no global state. Anything else (an
// unknown option, a word that is not an option, a missing or malformed factor, a factor off the
// steps or out of range, a value given to --window or --help) gives Action::Error with a one-line
// explanation in Error, without the program's name, for main to print on standard error and end
// with status 2. A repeated --scale takes the last factor; of --help and --version the last one
// given answers. Of the game options the last of each counts; with any of them the game starts
// at once (StartsGame). --elo without --opponent, --level with --opponent, and --play two with
// --level or --opponent are errors. Whether an engine's path exists is main's question (this
// touches no file). Qt's own options are not accepted:
// the game hands Qt none of its arguments.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/time_control.h"

struct GameCommandLine {
  enum class Action { Play, Help, Version, Error };
  Action What = Action::Play;
  // The factor the window is drawn at; empty: chosen from the screen. A multiple of 0.25 in
  // [kMinScale, kMaxScale], so it is exact as a double.
  std::optional<double> PinnedScale;
  bool InWindow = false;
  std::string Error;

  enum class Side { White, Black, Two };
  std::optional<Side> Play;
  std::optional<std::string> Level;     // a level's name as the engine's table writes it
  std::optional<std::string> Opponent;  // as given
  bool EloGiven = false;
  std::optional<int> Elo;  // empty with EloGiven: full strength
  bool ClockGiven = false;
  std::optional<TimeControl> Clock;  // empty with ClockGiven: no clock
  bool StartsGame() const { return Play || Level || Opponent || EloGiven || ClockGiven; }
};

inline constexpr int kMinElo = 100;
inline constexpr int kMaxElo = 4000;

inline constexpr double kMinScale = 1.0;
inline constexpr double kMaxScale = 4.0;

// args: the words after the program's name.
GameCommandLine ParseGameCommandLine(const std::vector<std::string_view>& args);

// The text --help prints, ending with a newline.
std::string GameUsageText();
