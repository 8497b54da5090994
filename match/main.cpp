// brenvik-match: plays a match between two engines and reports it; see match/command_line.h.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "match/command_line.h"
#include "match/match_runner.h"

namespace {

// Returns the exit status 1, so that main can report and leave in one statement; a bad command
// line exits with 2 instead.
int Fail(const std::string& why) {
  std::cerr << "brenvik-match: " << why << "\n";
  return 1;
}

// The book used when none is given: the one installed with the program, found from the
// program's own place (BRENVIK_OPENINGS_FROM_PROGRAM), or else the source tree's, for the program
// in the build folder.
std::string DefaultOpenings() {
  std::error_code error;
  // With the error_code overload a link that cannot be read does not throw, and the source tree's
  // book is used.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed =
        (self.parent_path() / BRENVIK_OPENINGS_FROM_PROGRAM).lexically_normal();
    if (std::filesystem::is_regular_file(installed, error)) return installed.string();
  }
  return BRENVIK_OPENINGS;
}

}  // namespace

int main(int argc, char** argv) {
  MatchOptions options;
  std::string error;
  // The views point into argv, which lasts as long as the program.
  if (!ParseMatchArguments(std::vector<std::string_view>(argv + 1, argv + argc), options, error)) {
    std::cerr << "brenvik-match: " << error << "\n";
    return 2;
  }
  if (options.Help) {
    std::cout << MatchUsage();
    return 0;
  }
  if (options.Version) {
    std::cout << "brenvik-match " << BRENVIK_VERSION << "\n";
    return 0;
  }
  MatchConfig config;
  config.First = options.Engines[0];
  config.Second = options.Engines[1];
  try {
    config.Openings = ReadOpenings(options.Openings.empty() ? DefaultOpenings() : options.Openings);
  } catch (const std::runtime_error& e) {
    return Fail(e.what());
  }
  // Two games for each opening, one with each colour: 50 openings give 100 games.
  config.Games = options.Games > 0 ? options.Games : 2 * static_cast<int>(config.Openings.size());
  config.MaxPlies = options.MaxPlies;
  // hardware_concurrency may return 0 when the number of cores is not known, so at least one
  // worker is asked for.
  config.Concurrency = options.Concurrency > 0
                           ? options.Concurrency
                           : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  config.Event = options.Event;
  // Declared out here because config keeps a pointer to it, which must stay valid until RunMatch
  // returns.
  std::ofstream pgn;
  if (!options.Pgn.empty()) {
    pgn.open(options.Pgn);
    if (!pgn) return Fail("cannot write PGN file '" + options.Pgn + "'");
    config.Pgn = &pgn;
  }
  config.Progress = &std::cerr;
  // Rewriting a line with '\r' suits a terminal only; when stderr goes to a file, progress is
  // written as separate lines.
  config.ProgressInPlace = isatty(STDERR_FILENO);

  const MatchResult result = RunMatch(config);
  const std::string summary = SummaryText(config, result);
  // Printed before the summary file is tried, so a file that cannot be written does not cost the
  // user the result.
  std::cout << summary;
  if (!options.Summary.empty()) {
    std::ofstream file(options.Summary);
    file << summary;
    if (!file) return Fail("cannot write summary file '" + options.Summary + "'");
  }
  // A failed match still prints and saves the summary of its finished games, and only then exits
  // with 1.
  if (!result.Error.empty()) return Fail(result.Error);
  return 0;
}
