// Match speed: games per second of NOVICE against NOVICE on every core, the whole book of
// openings with both colours per iteration, as brenvik-match plays them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "match/match_runner.h"

namespace {

void NoviceMatch(benchmark::State& state) {
  MatchConfig config;
  config.First.Name = config.Second.Name = "NOVICE";
  config.First.Depth = config.Second.Depth = 1;
  config.Openings = ReadOpenings(BRENVIK_OPENINGS);
  config.Games = 2 * static_cast<int>(config.Openings.size());
  config.Concurrency = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  std::int64_t games = 0;
  for (auto _ : state) {
    const MatchResult result = RunMatch(config);
    if (!result.Error.empty()) state.SkipWithError(result.Error.c_str());
    games += result.First.Games();
  }
  state.counters["games/s"] =
      benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}
BENCHMARK(NoviceMatch)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
