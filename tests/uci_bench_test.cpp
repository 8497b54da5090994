// The bench positions, and the bench signature: the node total of "bench" at its default depth. The
// search's tree is fixed to the node, so any change of this number is a change of the engine's
// behaviour; a commit that changes it on purpose updates it here and says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "engine/engine.h"
#include "uci/bench.h"
#include "uci/bench_positions.h"
#include "uci/fen.h"

namespace {

constexpr std::uint64_t kBenchSignature = 9'325'393;

TEST(Bench, NodeTotalIsTheSearchSignature) {
  std::ostringstream out;
  UciOutput output(out);
  EXPECT_EQ(RunBench(kDefaultBenchDepth, output).Nodes, kBenchSignature);
  EXPECT_NE(out.str().find("Nodes searched  : 9325393\n"), std::string::npos);
}

TEST(BenchPositions, AreLegal) {
  for (std::string_view fen : BenchPositions()) {
    PositionSnapshot position;
    std::string error;
    ASSERT_TRUE(ParseFen(fen, position, error)) << fen << ": " << error;
    EXPECT_EQ(std::count(position.Board.begin(), position.Board.end(), 'K'), 1) << fen;
    EXPECT_EQ(std::count(position.Board.begin(), position.Board.end(), 'k'), 1) << fen;
    auto e = std::make_unique<engine::ChessEngine>();
    e->ReadBoard(position);
    EXPECT_FALSE(e->InCheck(e->OtherSide)) << fen;
  }
}

}  // namespace
