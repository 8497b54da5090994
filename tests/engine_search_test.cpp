// The search: the recorded iterations of depth-4 searches, the documented results, stopping, the
// principal variation kept between searches, and the ply limit.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine_fixture.h"
#include "uci/fen.h"

// Counts allocations made by this program, to show that a search makes none. The thread
// sanitizer's runtime defines the global allocation functions itself (a second definition does
// not link), so a thread build counts nothing and skips that test.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define BRENVIK_NO_ALLOCATION_COUNT
#endif
#endif
std::atomic<long> allocations{0};

#ifndef BRENVIK_NO_ALLOCATION_COUNT
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#endif

namespace engine {
namespace {

std::string Line(const std::vector<EngineMove>& pv) {
  std::string text;
  for (EngineMove m : pv) text.append(text.empty() ? "" : " ").append(ToLongAlgebraic(m));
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

constexpr std::string_view kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr std::string_view kKiwipete =
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

TEST(EngineSearch, NoLegalMoveKeepsThePreviousResult) {
  struct Row {
    const char* Fen;
    int Score;
  } rows[] = {{"k7/8/1QK5/8/8/8/8/8 b - - 0 1", 0}, {"k7/1Q6/2K5/8/8/8/8/8 b - - 0 1", -10000}};
  for (const Row& row : rows) {
    auto e = EngineAt(kStart);
    e->Think(1);
    PositionSnapshot snapshot;
    std::string error;
    ASSERT_TRUE(ParseFen(row.Fen, snapshot, error));
    e->ReadBoard(snapshot);
    const std::vector<Iteration> seen = Search(*e, 2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], (Iteration{2, row.Score, 1, ""}));
    EXPECT_EQ(ToLongAlgebraic(e->PV[0][0]), "d2d4") << row.Fen;
  }
}

TEST(EngineSearch, PromotionCarriesThePieceInTheResult) {
  auto e = EngineAt("8/P7/8/8/8/7k/8/7K w - - 0 1");
  e->Think(1);
  EXPECT_EQ(e->PV[0][0], (EngineMove{8, 0, Queen, PawnMove | Promotion}));
}

TEST(EngineSearch, ThePreviousSearchOrdersTheFirstIterationOfTheNext) {
  auto e = EngineAt(kStart);
  EXPECT_EQ(Search(*e, 1)[0], (Iteration{1, 28, 41, "d2d4"}));
  EXPECT_EQ(Search(*e, 4)[3].PV.substr(0, 4), "e2e4");
  // d2d4 and e2e4 score alike at depth 1; the kept line puts e2e4 first, and it stays best.
  EXPECT_EQ(Search(*e, 1)[0].PV, "e2e4");
}

TEST(EngineSearch, StopEndsTheSearchAtTheRootAndReportsNoPartialIteration) {
  auto e = EngineAt(kKiwipete);
  const PositionSnapshot before = e->Snapshot();
  std::atomic<int> lastDepth{0};
  e->OnIteration = [&lastDepth](const SearchIteration& it) { lastDepth = it.Depth; };
  std::thread searcher([&e] { e->Think(30); });
  while (lastDepth < 2) std::this_thread::yield();
  e->StopRequested = true;
  searcher.join();
  const int stoppedAfter = lastDepth;
  EXPECT_LT(stoppedAfter, 30);
  EXPECT_EQ(e->Ply, 0);
  EXPECT_EQ(e->Snapshot().Board, before.Board);
  EXPECT_EQ(e->Snapshot().CastlingAllowed, before.CastlingAllowed);

  // A stop request already set: nothing runs and nothing is reported.
  e->OnIteration = [](const SearchIteration&) { ADD_FAILURE() << "no iteration may complete"; };
  e->Think(3);
  EXPECT_EQ(e->Nodes, 0u);
}

// A position full of queens has capture sequences without end in sight: the stop must reach the
// quiescence search too, or "stop" and a node limit would wait for all of them.
TEST(EngineSearch, TheNodeLimitStopsTheQuiescenceSearchToo) {
  for (const char* fen : {kKiwipete.data(), "qqqqqqqq/qqqqqqqq/8/8/8/8/QQQQQQQQ/QQQQQQK1 w - - 0 1",
                          "k7/8/8/8/8/8/8/KQQQQQQQ w - - 0 1"}) {
    auto e = EngineAt(fen);
    const PositionSnapshot before = e->Snapshot();
    e->NodeLimit = 100;
    e->Think(1);
    EXPECT_TRUE(e->StopRequested) << fen;
    EXPECT_EQ(e->Nodes, e->NodeLimit + 1) << fen << ": the call that passed the limit is the last";
    EXPECT_EQ(e->Ply, 0) << fen;
    EXPECT_EQ(ToFen(e->Snapshot()), ToFen(before)) << fen;
  }
}

TEST(EngineSearch, AllocatesNothingWhileSearching) {
#ifdef BRENVIK_NO_ALLOCATION_COUNT
  GTEST_SKIP() << "allocations are not counted in a thread-sanitizer build";
#endif
  auto e = EngineAt(kKiwipete);
  const long before = allocations;
  e->Think(4);
  EXPECT_EQ(allocations - before, 0);
}

// Positions a host can set up that never arise in play are searched to the end without harm.
TEST(EngineSearch, UnusualPositionsAreSearchedAndRestored) {
  const char* boards[] = {
      // No kings at all.
      "r      r"
      "pppppppp"
      "        "
      "        "
      "        "
      "        "
      "PPPPPPPP"
      "R      R",
      // Two White kings, pawns on their own last ranks, a king that can be taken.
      "P   k  K"
      "        "
      "        "
      "    R   "
      "        "
      "        "
      "        "
      "p K    p",
      // Fifteen queens against a king: a long move list at every ply.
      "QQQQQ   "
      "QQQQQ   "
      "QQQQQ   "
      "        "
      "       k"
      "        "
      "        "
      "K       ",
  };
  for (const char* cells : boards) {
    for (bool whiteToMove : {true, false}) {
      PositionSnapshot snapshot;
      snapshot.Board.fill(' ');
      snapshot.Board[kBoardCells - 1] = '\0';
      for (int i = 0; i < 64; ++i) snapshot.Board[i + 1] = cells[i];
      snapshot.WhiteToMove = whiteToMove;
      snapshot.CastlingAllowed = CastleSet::All();
      snapshot.EnPassant = whiteToMove ? E6 : E3;
      auto e = std::make_unique<ChessEngine>();
      e->ReadBoard(snapshot);
      const PositionSnapshot before = e->Snapshot();
      e->Think(3);
      EXPECT_EQ(e->Ply, 0);
      EXPECT_EQ(ToFen(e->Snapshot()), ToFen(before)) << cells;
    }
  }
}

// History grows by the depth each time a move raises alpha; after hours of analysis it would pass
// the range of a score, which the saturation keeps it from.
TEST(EngineSearch, HistoryNeverOverflowsAnOrderingScore) {
  auto e = EngineAt(kStart);
  e->PrepareEvaluation();
  e->History[52][36] = kHistoryLimit - 1;  // e2e4
  e->PV[0][0] = {52, 36, 0, PawnMove | DoublePush};
  e->FollowPV = true;
  e->AlphaBeta(-kMateScore, kMateScore, 3);
  EXPECT_EQ(e->History[52][36], kHistoryLimit);
  EXPECT_EQ(ToLongAlgebraic(e->PV[0][0]), "e2e4");
}

// Lines reach the last ply of the tables only through long runs of checks and captures; starting
// the search a few plies short of it makes every line of a tactical position run into it.
TEST(EngineSearch, LinesThatWouldPassThePlyLimitEndAtIt) {
  const char* fens[] = {"k7/8/8/8/8/8/8/KQQQQQQQ w - - 0 1", kKiwipete.data(),
                        "1k6/8/8/8/2q3q1/8/8/KQ5Q b - - 0 1"};
  for (const char* fen : fens) {
    auto e = EngineAt(fen);
    e->PrepareEvaluation();
    const PositionSnapshot before = e->Snapshot();
    const int start = kMaxPly - 6;
    e->Ply = start;
    e->ListStart[start] = 0;
    e->AlphaBeta(-kMateScore, kMateScore, 8);
    EXPECT_EQ(e->Ply, start);
    for (int p = start; p < kMaxPly; ++p) EXPECT_LE(e->PVLength[p], kMaxPly) << p;
    EXPECT_EQ(e->Quiescence(-kMateScore, kMateScore), e->Quiescence(-kMateScore, kMateScore));
    EXPECT_EQ(ToFen(e->Snapshot()), ToFen(before)) << fen;
  }
}

}  // namespace
}  // namespace engine
