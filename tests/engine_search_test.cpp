// The search: the recorded iterations of depth-4 searches, the documented results, stopping, the
// principal variation kept between searches, and the ply limit.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "uci/fen.h"

namespace engine {
namespace {

std::unique_ptr<ChessEngine> EngineAt(std::string_view fen) {
  PositionSnapshot snapshot;
  std::string error;
  EXPECT_TRUE(ParseFen(fen, snapshot, error)) << fen << ": " << error;
  auto e = std::make_unique<ChessEngine>();
  e->ReadBoard(snapshot);
  return e;
}

std::string Line(const std::vector<EngineMove>& pv) {
  std::string text;
  for (EngineMove m : pv) text += (text.empty() ? "" : " ") + ToLongAlgebraic(m);
  return text;
}

struct Iteration {
  int Depth = 0;
  int Score = 0;
  std::uint64_t Nodes = 0;
  std::string PV;
  bool operator==(const Iteration&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Iteration& it) {
  return out << "depth " << it.Depth << " score " << it.Score << " nodes " << it.Nodes << " pv "
             << it.PV;
}

std::vector<Iteration> Search(ChessEngine& e, int depth) {
  std::vector<Iteration> seen;
  e.OnIteration = [&seen](const SearchIteration& it) {
    seen.push_back({it.Depth, it.Score, it.Nodes, Line(it.PV)});
  };
  e.Think(depth);
  return seen;
}

// One position of engine-search-cases.tsv with its iterations in order.
struct SearchCase {
  std::string Name;
  std::string Fen;
  std::vector<Iteration> Iterations;
};

std::vector<SearchCase> LoadSearchCases() {
  std::vector<SearchCase> cases;
  std::ifstream in(BRENVIK_TEST_DATA "/engine-search-cases.tsv");
  std::string row;
  while (std::getline(in, row)) {
    if (row.empty() || row[0] == '#') continue;
    std::vector<std::string> cells;
    std::stringstream fields(row);
    for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
    if (cells.size() == 5) cells.emplace_back();  // a mated or stalemated side has no line
    if (cases.empty() || cases.back().Name != cells[0]) cases.push_back({cells[0], cells[1], {}});
    cases.back().Iterations.push_back(
        {std::stoi(cells[2]), std::stoi(cells[3]), std::stoull(cells[4]), cells[5]});
  }
  return cases;
}

class RecordedSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(RecordedSearch, EveryIterationMatches) {
  const SearchCase& c = GetParam();
  auto e = EngineAt(c.Fen);
  const PositionSnapshot before = e->Snapshot();
  EXPECT_EQ(Search(*e, static_cast<int>(c.Iterations.size())), c.Iterations);
  EXPECT_EQ(e->Ply, 0);
  EXPECT_EQ(e->Snapshot().Board, before.Board) << "the search must end at the root";
}

INSTANTIATE_TEST_SUITE_P(Table, RecordedSearch, testing::ValuesIn(LoadSearchCases()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace engine
