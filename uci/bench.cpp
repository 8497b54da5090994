/*
 * Runs the positions one after another, adding up nodes and time and printing a line for each
 * before the totals. Times are kept in microseconds and cut to milliseconds only for printing, so
 * three searches of 600 us print 0 ms each but total 1 ms.
 */
#include "uci/bench.h"

#include <cassert>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/fen.h"
#include "uci/bench_positions.h"
#include "uci/move_text.h"

BenchResult RunBench(int depth, UciOutput& output) {
  using Clock = std::chrono::steady_clock;
  using std::chrono::microseconds;
  const auto positions = BenchPositions();
  BenchResult result;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    PositionSnapshot position;
    std::string error;
    // Parsing stays outside the assert, since a build with NDEBUG drops the assert's whole
    // expression.
    [[maybe_unused]] const bool valid = ParseFen(positions[i], position, error);
    assert(valid);  // the bench positions are valid by contract
    auto engine = std::make_unique<engine::ChessEngine>();
    engine->ReadBoard(position);
    // The clock starts after the engine is created and set up, so only the search is timed.
    const Clock::time_point start = Clock::now();
    engine->Think(depth);
    const auto spent = std::chrono::duration_cast<microseconds>(Clock::now() - start);
    result.Nodes += engine->Nodes;
    result.Time += spent;
    result.SlowestTime = std::max(result.SlowestTime, spent);
    output.Line("Position " + std::to_string(i + 1) + "/" + std::to_string(positions.size()) +
                " nodes " + std::to_string(engine->Nodes) + " time " +
                std::to_string(spent.count() / 1000) + " ms bestmove " + BestMoveText(*engine, {}) +
                " fen " + std::string(positions[i]));
  }
  const std::int64_t ms = result.Time.count() / 1000;
  // Multiplying before dividing keeps the precision: 500000 nodes in 250000 us give 2000000. A
  // total time of zero gives 0 instead of a division by zero.
  const std::uint64_t nps =
      result.Time.count() > 0 ? result.Nodes * 1'000'000 / result.Time.count() : 0;
  output.Line("Slowest position (ms): " + std::to_string(result.SlowestTime.count() / 1000));
  output.Line("Total time (ms) : " + std::to_string(ms));
  output.Line("Nodes searched  : " + std::to_string(result.Nodes));
  output.Line("Nodes/second    : " + std::to_string(nps));
  return result;
}
