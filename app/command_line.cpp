/*
 * Reads the program's arguments into a GameCommandLine and builds the help text.
 * ParseGameCommandLine() walks the words once, splits off a value attached with '=', and hands
 * numbers to ReadScale() and ReadElo(), which return empty for anything malformed or out of range.
 * The first mistake leaves at once through Failure(). Rules that involve two options are checked
 * after the loop, so the order of the options on the line does not matter.
 */
#include "app/command_line.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/levels.h"

namespace {

// A quarter is exact in binary, so the division and the floor test in ReadScale() need no
// tolerance.
constexpr double kScaleStep = 0.25;
constexpr std::string_view kScaleRule = "from 1 to 4 in steps of 0.25 (1, 1.25, 1.5 ... 4)";

// A factor written as a plain decimal number (no sign, exponent, hex or spaces) on the steps.
std::optional<double> ReadScale(std::string_view text) {
  // from_chars would accept a leading minus and words such as "inf"; asking for a digit first
  // shuts them out. The cast matters because isdigit is undefined for negative char values.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) != 0)) return {};
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // The number must use up the whole text: "1.5x" parses as 1.5 but stops at the x and is refused.
  if (error != std::errc() || end != text.data() + text.size()) return {};
  if (value < kMinScale || value > kMaxScale) return {};
  // 1.25 gives 5 steps and passes; 1.3 gives about 5.2 and is refused.
  const double steps = value / kScaleStep;
  if (steps != std::floor(steps)) return {};
  return value;
}

std::optional<int> ReadElo(std::string_view text) {
  int value = 0;
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return {};
  // A number too large for int comes back as an error rather than wrapping, and "1500.5" stops at
  // the point, so both are refused.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return {};
  if (value < kMinElo || value > kMaxElo) return {};
  return value;
}

// Starts from a fresh result, so options read before the mistake do not reach the caller.
GameCommandLine Failure(std::string message) {
  GameCommandLine result;
  result.What = GameCommandLine::Action::Error;
  result.Error = std::move(message);
  return result;
}

}  // namespace

GameCommandLine ParseGameCommandLine(const std::vector<std::string_view>& args) {
  GameCommandLine result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view word = args[i];
    std::optional<std::string_view> attached;  // the value of "--option=value"
    // Only words with two dashes are split: "--scale=1.5" becomes "--scale" and "1.5", while
    // "-h=1" stays whole and ends as an unknown option. "--scale=" attaches an empty value, which
    // differs from none: the next word is not taken in its place.
    if (const auto equals = word.find('='); word.starts_with("--") && equals != word.npos) {
      attached = word.substr(equals + 1);
      word = word.substr(0, equals);
    }
    const bool gameOption = word == "--play" || word == "--level" || word == "--opponent" ||
                            word == "--elo" || word == "--clock";
    if (gameOption) {
      // This test must come before args[++i], which would otherwise read past the end. The next
      // word is taken as the value whatever it looks like, so "--play --window" fails with
      // "--window" as the side.
      if (!attached && i + 1 == args.size())
        return Failure(std::string(word) + " needs a value (brenvik --help lists them)");
      const std::string_view value = attached ? *attached : args[++i];
      const std::string given = std::string(word) + " " + std::string(value);
      if (word == "--play") {
        if (value == "white")
          result.Play = GameCommandLine::Side::White;
        else if (value == "black")
          result.Play = GameCommandLine::Side::Black;
        else if (value == "two")
          result.Play = GameCommandLine::Side::Two;
        else
          return Failure(given + ": the side must be white, black or two");
      } else if (word == "--level") {
        const auto level = engine::FindLevel(value);
        if (!level) return Failure(given + ": the level must be " + engine::LevelNameList(" or "));
        result.Level = std::string(level->Name);
      } else if (word == "--clock") {
        std::string error;
        // An empty Clock could mean either that the option is absent or that no clock was asked
        // for; this flag tells the two apart.
        result.ClockGiven = true;
        if (!ParsePlayerTimeControl(value, result.Clock, error))
          return Failure("--clock " + std::string(value) + ": " + error);
      } else if (word == "--opponent") {
        if (value.empty()) return Failure("--opponent needs an engine's name or path");
        result.Opponent = std::string(value);
      } else {
        result.EloGiven = true;
        // Clears a number from an earlier --elo, so that "--elo 1500 --elo full" ends as full
        // strength. EloGiven then marks the empty value as a choice.
        result.Elo.reset();
        if (value != "full") {
          result.Elo = ReadElo(value);
          if (!result.Elo)
            return Failure(given + ": the strength must be full or an Elo from " +
                           std::to_string(kMinElo) + " to " + std::to_string(kMaxElo));
        }
      }
    } else if (word == "--scale") {
      if (!attached && i + 1 == args.size())
        return Failure("--scale needs a factor " + std::string(kScaleRule));
      const std::string_view value = attached ? *attached : args[++i];
      // A failed read empties PinnedScale, but the function returns right after, so an empty value
      // in a good result means that no --scale was given.
      result.PinnedScale = ReadScale(value);
      if (!result.PinnedScale)
        return Failure("--scale " + std::string(value) + ": the factor must be " +
                       std::string(kScaleRule));
    } else if (word == "--window" || word == "--help" || word == "-h" || word == "--version") {
      if (attached) return Failure(std::string(word) + " takes no value");
      // Help and version do not end the loop: a mistake later on the line, or a clash found after
      // it, still turns the answer into an error.
      if (word == "--window")
        result.InWindow = true;
      else if (word == "--version")
        result.What = GameCommandLine::Action::Version;
      else
        result.What = GameCommandLine::Action::Help;
    } else if (word.starts_with("-")) {
      // A negative number in an option's place lands here too, but as a separate word after --elo
      // it is taken as the value and refused by ReadElo().
      return Failure("unknown option " + std::string(word) + " (brenvik --help lists them)");
    } else {
      return Failure("unexpected argument " + std::string(word) +
                     " (brenvik --help lists the options)");
    }
  }
  if (result.EloGiven && !result.Opponent)
    return Failure("--elo sets an engine's strength: it needs --opponent");
  if (result.Level && result.Opponent)
    return Failure("--level is the built-in engine's, --opponent another engine's: give one");
  // --elo needs no mention here: without --opponent it has already failed above, and with one this
  // test refuses it.
  if (result.Play == GameCommandLine::Side::Two && (result.Level || result.Opponent))
    return Failure("--play two is a game of two people: no --level or --opponent");
  return result;
}

// The level names and the Elo limits are taken from the engine's table and the constants, so they
// follow a change there. The ranges for --scale and --clock are plain text and must be edited by
// hand together with the limits, as must kScaleRule for the scale.
std::string GameUsageText() {
  const std::string levels = engine::LevelNameList(" or ");
  const std::string elos = std::to_string(kMinElo) + " to " + std::to_string(kMaxElo);
  return "Usage: brenvik [--window] [--scale F] [--play SIDE] [--level NAME]\n"
         "               [--opponent ENGINE] [--elo N|full] [--clock M+S|none]\n"
         "A chess game: play the computer at one of five levels, a chess engine installed on\n"
         "the machine at a strength you choose, or a friend on one board.\n"
         "\n"
         "  --window            play in a normal window with a title bar instead of full screen\n"
         "  --scale F           draw the game at factor F, from 1 to 4 in steps of 0.25\n"
         "                      (without it: the largest factor at which the game fits)\n"
         "  --play SIDE         start a game at once, the person playing SIDE: white (the\n"
         "                      default), black, or two (two people at one board)\n"
         "  --level NAME        the computer's level: " +
         levels +
         "\n"
         "                      (default: the level last chosen)\n"
         "  --opponent ENGINE   play a UCI chess engine: an installed one by its program name\n"
         "                      (stockfish) or the name it gives itself (\"Stockfish 15.1\"),\n"
         "                      or the path of any UCI program\n"
         "  --elo N|full        the engine's strength: an Elo from " +
         elos +
         ", kept within\n"
         "                      the engine's own range, or full (default: full)\n"
         "  --clock M+S|none    play on a clock: M minutes for each side, from 1 to 180, and S\n"
         "                      seconds added after each move, from 0 to 60 (5+3), or none\n"
         "                      (default: the time control last chosen; at first none)\n"
         "  -h, --help          print this help and end\n"
         "  --version           print the version and end\n"
         "\n"
         "With --play, --level, --opponent, --elo or --clock the game starts at once, replacing\n"
         "a kept game. --elo needs --opponent; --level and --opponent exclude each other;\n"
         "--play two takes neither. A mistake ends the program with status 2.\n"
         "\n"
         "The game needs a display (X11 or Wayland).\n";
}
