// Engine speed: perft for generation and make/unmake, Think at depths 1 to 5 over all bench
// positions, and each bench position alone at depth 5. The "nodes" counters are the search's
// signature; "nps" its speed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "uci/bench_positions.h"
#include "uci/fen.h"

namespace {

PositionSnapshot Position(std::string_view fen) {
  PositionSnapshot snapshot;
  std::string error;
  // A FEN that does not parse throws with the parser's message, so no benchmark goes on to time a
  // half-filled position.
  if (!ParseFen(fen, snapshot, error)) throw std::runtime_error(error);
  return snapshot;
}

// The board is read once, outside the timing; each pass counts from whatever position the last one
// left, so Perft must undo its moves. Leaves add up over the passes, as the rate counter divides
// the total by the whole run's time.
void Perft(benchmark::State& state, std::string_view fen, int depth) {
  auto e = std::make_unique<engine::ChessEngine>();
  e->ReadBoard(Position(fen));
  std::uint64_t leaves = 0;
  for (auto _ : state) leaves += e->Perft(depth);
  state.counters["leaves/s"] =
      benchmark::Counter(static_cast<double>(leaves), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(Perft, StartDepth4, kStartFen, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Perft, KiwipeteDepth3,
                  "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3)
    ->Unit(benchmark::kMillisecond);

// Searches one position from a newly created engine, as the bench command does.
std::uint64_t SearchFresh(const PositionSnapshot& position, int depth) {
  // A new engine for each search keeps earlier searches from changing its node count; creating it
  // is timed too.
  auto e = std::make_unique<engine::ChessEngine>();
  e->ReadBoard(position);
  e->Think(depth);
  return e->Nodes;
}

void ThinkAllPositions(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  std::vector<PositionSnapshot> positions;
  for (std::string_view fen : BenchPositions()) positions.push_back(Position(fen));
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    // Reset so that the signature counts one pass, however many the library runs.
    nodes = 0;
    for (const PositionSnapshot& p : positions) nodes += SearchFresh(p, depth);
  }
  state.counters["nodes"] = static_cast<double>(nodes);
  // One pass's nodes times the passes: 50,000 nodes over 20 passes in 2 s of CPU time give 500,000
  // per second.
  state.counters["nps"] = benchmark::Counter(static_cast<double>(nodes) * state.iterations(),
                                             benchmark::Counter::kIsRate);
}
BENCHMARK(ThinkAllPositions)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

void ThinkOnePosition(benchmark::State& state) {
  const PositionSnapshot position = Position(BenchPositions()[state.range(0)]);
  std::uint64_t nodes = 0;
  for (auto _ : state) nodes = SearchFresh(position, 5);
  state.counters["nodes"] = static_cast<double>(nodes);
  state.counters["nps"] = benchmark::Counter(static_cast<double>(nodes) * state.iterations(),
                                             benchmark::Counter::kIsRate);
}
// DenseRange includes its upper end, hence the minus 1: ten positions give indices 0 to 9. This
// runs before main.
BENCHMARK(ThinkOnePosition)
    ->DenseRange(0, static_cast<int>(BenchPositions().size()) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
