/*
 * Reads the words of the command line into MatchOptions in one pass from left to right, and stops
 * at the first error. ParseMatchArguments gives each word of an engine group to ReadEngineWord,
 * then closes the group with CompleteEngine, which checks the settings together and fills in a
 * missing name. A failing step writes its message to the shared error string and returns false,
 * which the caller passes on unchanged.
 */
#include "match/command_line.h"

#include <charconv>
#include <optional>

#include "engine/levels.h"

namespace {

// The whole word must be digits, with an optional minus sign. The number is stored before the
// range test, so "0" with low 1 returns false yet leaves 0 in value; a number too large for int
// leaves value as it was.
bool ReadCount(std::string_view word, int low, int& value) {
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc{} && end == word.data() + word.size() && value >= low;
}

// One key=value word of an --engine group.
bool ReadEngineWord(std::string_view word, PlayerSetup& setup, std::string& error) {
  // Only the first '=' divides the word, so a value may hold more of them: "option.A=b=c" gives
  // the value "b=c".
  const std::size_t eq = word.find('=');
  if (eq == std::string_view::npos) {
    error = "engine setting '" + std::string(word) + "' is not key=value";
    return false;
  }
  const std::string_view key = word.substr(0, eq);
  const std::string value(word.substr(eq + 1));
  if (key == "level") {
    const std::optional<engine::Level> level = engine::FindLevel(value);
    if (!level) {
      error = "no level '" + value + "' (" + engine::LevelNameList(", ") + ")";
      return false;
    }
    setup.Depth = level->Depth;
    // A name already given is kept, and a later name= overwrites this one, so level= and name= may
    // come in either order.
    if (setup.Name.empty()) setup.Name = level->Name;
  } else if (key == "cmd") {
    // The program goes in front of any arguments already read, so "arg=x cmd=p" and "cmd=p arg=x"
    // both give p, x.
    setup.Command.insert(setup.Command.begin(), value);
  } else if (key == "arg") {
    setup.Command.push_back(value);
  } else if (key == "name") {
    setup.Name = value;
  } else if (key == "go") {
    setup.Go = value;
  } else if (key == "timeout") {
    if (!ReadCount(value, 1, setup.TimeoutMs)) {
      error = "engine timeout '" + value + "' is not a positive whole number of milliseconds";
      return false;
    }
  } else if (key.starts_with("option.") && key.size() > 7) {
    // The 7 is the length of "option."; the size test above refuses a setting with nothing after
    // the dot.
    setup.Options.emplace_back(std::string(key.substr(7)), value);
  } else {
    error = "unknown engine setting '" + std::string(key) + "'";
    return false;
  }
  return true;
}

bool CompleteEngine(PlayerSetup& setup, int which, std::string& error) {
  // The two sides are equal when both a level and a command were given, or neither, and both cases
  // are errors.
  if ((setup.Depth > 0) == !setup.Command.empty()) {
    error = "engine " + std::to_string(which) + " needs either level=NAME or cmd=PROGRAM";
    return false;
  }
  if (setup.Name.empty()) {
    const std::string& program = setup.Command.front();
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole word is kept;
    // "/usr/bin/foo" gives "foo".
    setup.Name = program.substr(program.rfind('/') + 1);
  }
  return true;
}

}  // namespace

bool ParseMatchArguments(const std::vector<std::string_view>& words, MatchOptions& options,
                         std::string& error) {
  int engines = 0;
  for (std::size_t at = 0; at < words.size(); ++at) {
    const std::string_view w = words[at];
    // Returns before the count of engine groups is checked. An error in an earlier word is still
    // reported first.
    if (w == "--help" || w == "-h") {
      options.Help = true;
      return true;
    }
    if (w == "--version") {
      options.Version = true;
      return true;
    }
    if (w == "--engine") {
      if (engines == 2) {
        error = "more than two --engine groups";
        return false;
      }
      // The test above keeps the index at 0 or 1. After the increment, engines is the number
      // counted from 1 that CompleteEngine puts in its message.
      PlayerSetup& setup = options.Engines[engines++];
      // The group ends before the next word that starts with "--". Looking one word ahead leaves
      // at on the last setting, so the outer loop's step lands on that option.
      while (at + 1 < words.size() && !words[at + 1].starts_with("--")) {
        if (!ReadEngineWord(words[++at], setup, error)) return false;
      }
      if (!CompleteEngine(setup, engines, error)) return false;
      continue;
    }
    const bool known = w == "--games" || w == "--max-plies" || w == "--concurrency" ||
                       w == "--openings" || w == "--pgn" || w == "--summary" || w == "--event";
    if (!known) {
      error = "unknown argument '" + std::string(w) + "'";
      return false;
    }
    if (at + 1 >= words.size()) {
      error = std::string(w) + " needs a value";
      return false;
    }
    const std::string_view value = words[++at];
    int* count = w == "--games"         ? &options.Games
                 : w == "--max-plies"   ? &options.MaxPlies
                 : w == "--concurrency" ? &options.Concurrency
                                        : nullptr;
    // count is null for the options that take text. The lower bound of 1 keeps 0 free in Games and
    // Concurrency, where it means that the default applies.
    if (count && !ReadCount(value, 1, *count)) {
      error = std::string(w) + " '" + std::string(value) + "' is not a positive whole number";
      return false;
    }
    if (w == "--openings") options.Openings = value;
    if (w == "--pgn") options.Pgn = value;
    if (w == "--summary") options.Summary = value;
    if (w == "--event") options.Event = value;
  }
  if (engines != 2) {
    error = "two --engine groups are needed (try --help)";
    return false;
  }
  return true;
}

// The level names come from the engine's own list, which also serves the error for an unknown
// level, so the two agree.
std::string MatchUsage() {
  return R"(Usage: brenvik-match --engine SETTING... --engine SETTING... [OPTION...]

Plays games between two engines from a book of openings, each opening with both colours, and
prints the result of the first engine: wins, draws, losses, score and Elo difference.

Engine settings (key=value words after --engine):
)"
         "  level=NAME          the built-in engine at a level: " +
         engine::LevelNameList(", ") + R"(
  cmd=PROGRAM         a UCI engine, run directly (no shell)
  arg=WORD            one more argument for PROGRAM (repeatable)
  option.NAME=VALUE   sent as "setoption name NAME value VALUE" (repeatable)
  go=ARGS             the search of each move: "go ARGS" (default "movetime 100")
  timeout=MS          longest wait for any answer of the engine (default 10000)
  name=TEXT           the name in the PGN and the summary

Options:
  --openings FILE     the book: one opening a line, long algebraic moves (default: the
                      book installed with the program, or the source tree's
                      match/openings.txt)
  --games N           number of games (default: twice the number of openings)
  --max-plies N       a game still running after N half-moves is a draw (default 300)
  --concurrency N     games played at once (default: the number of cores)
  --pgn FILE          write every game, as it ends, in PGN
  --summary FILE      write the summary there too
  --event TEXT        the PGN Event tag
  -h, --help          print this help
  --version           print the version
)";
}
