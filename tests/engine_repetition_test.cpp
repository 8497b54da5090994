// The engine's judgement of repeated positions, checked against the game's, and the repetition
// guard of Think: a won game is not thrown away by repeating a position for the third time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/rules.h"
#include "uci/fen.h"
#include "uci/position_command.h"
#include "game/words.h"

namespace engine {
namespace {

// A position given as "<FEN> [moves <m1> <m2> ...]", with the positions of the game before it.
struct GameLine {
  PositionSnapshot Root;
  std::vector<PositionSnapshot> Earlier;
};

GameLine Play(std::string_view fenAndMoves) {
  const std::string command = "fen " + std::string(fenAndMoves);
  const std::vector<std::string_view> words = SplitWords(command);
  auto board = std::make_unique<ChessEngine>();
  GameLine line;
  std::string error;
  EXPECT_TRUE(ReadPositionCommand(words, *board, line.Root, line.Earlier, error)) << error;
  return line;
}

PositionKey KeyOf(const PositionSnapshot& position) {
  auto e = std::make_unique<ChessEngine>();
  e->ReadBoard(position);
  return e->KeyForRepetition();
}

TEST(PositionKey, FollowsTheRulesOfRepetition) {
  struct Row {
    const char* Name;
    const char* A;
    const char* B;
    bool Same;
  } rows[] = {
      {"side to move", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "4k3/8/8/8/8/8/8/4K3 b - - 0 1", false},
      {"castling rights", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
       "r3k2r/8/8/8/8/8/8/R3K2R w Kkq - 0 1", false},
      {"rights lost by rooks gone and back", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
       "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1 moves a1a2 a8a7 a2a1 a7a8", false},
      {"the same rights left", "r3k2r/8/8/8/8/8/8/R3K2R w Kk - 0 1",
       "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1 moves a1a2 a8a7 a2a1 a7a8", true},
      {"en passant capture legal", "4k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1 moves e2e4",
       "4k3/8/8/8/3pP3/8/8/4K3 b - - 0 1", false},
      {"en passant square, no pawn to take", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1 moves e2e4",
       "4k3/8/8/8/4P3/8/8/4K3 b - - 0 1", true},
      {"en passant capture would expose the king", "4K3/8/8/8/k2p3R/8/4P3/8 w - - 0 1 moves e2e4",
       "4K3/8/8/8/k2pP2R/8/8/8 b - - 0 1", true},
      {"triangulation hands the move over", "8/8/8/4k3/8/8/8/4K3 w - - 0 1",
       "8/8/8/4k3/8/8/8/4K3 w - - 0 1 moves e1d1 e5e6 d1d2 e6e5 d2e1", false},
      {"two routes to one position", "8/8/8/4k3/8/8/8/4K3 w - - 0 1 moves e1d2 e5e6 d2e1 e6e5",
       "8/8/8/4k3/8/8/8/4K3 w - - 0 1 moves e1d1 e5d5 d1e1 d5e5", true},
  };
  for (const Row& row : rows) {
    const PositionSnapshot a = Play(row.A).Root;
    const PositionSnapshot b = Play(row.B).Root;
    EXPECT_EQ(KeyOf(a) == KeyOf(b), row.Same) << row.Name;
    // The game judges repetitions with its own rules; the engine's model must agree with it.
    EXPECT_EQ(::RepetitionKey(a) == ::RepetitionKey(b), row.Same) << row.Name << " (game)";
  }
}

// Won positions from engine games at a fixed depth, each reached through a line that has already
// shown twice the position after the engine's move, or after the opponent's answer to it.
struct Cycle {
  const char* Name;
  const char* Line;
  int Depth;
  const char* Repeating;  // the move a search without the history plays
};

const Cycle kWonCycles[] = {
    {"queen",
     "8/8/4k3/8/8/8/8/3QK3 w - - 0 1 moves e1d2 e6d5 d2c3 d5e5 d1d4 e5e6 d4e4 e6d6 c3d4 "
     "d6c7 d4d5 c7b7 d5e5 b7c7 e5d5 c7b7 d5e5 b7c7",
     2, "e5d5"},
    {"rook",
     "4k3/8/8/8/8/8/8/R3K3 w - - 0 1 moves a1a7 e8d8 e1d2 d8c8 d2c3 c8b8 a7e7 b8a8 c3d4 "
     "a8b8 e7d7 b8a8 d7c7 a8b8 c7d7 b8a8 d7c7 a8b8",
     4, "c7d7"},
    {"two rooks",
     "2k5/8/8/8/8/8/8/1RR3K1 w - - 0 1 moves c1d1 c8c7 g1f2 c7c6 f2e3 c6c5 e3e4 c5c6 "
     "b1c1 c6b7 e4d5 b7b6 d5e5 b6b7 e5d5 b7b6 d5e5 b6b7",
     1, "e5d5"},
    {"rook, the reply repeating",
     "4k3/8/8/8/8/8/8/R3K3 w - - 0 1 moves e1d2 e8d7 d2c3 d7c6 c3d4 "
     "c6d6 a1a6 d6c7 a6a8 c7c6 a8a6 c6b7 a6d6 b7c7 d6a6 c7b7 a6d6 b7c7",
     1, "d6a6"},
};

struct Searched {
  std::string Move;
  std::vector<SearchIteration> Reported;
  std::uint64_t Nodes = 0;
};

Searched Search(const GameLine& line, int depth, bool withHistory,
                const std::vector<EngineMove>& rootMoves = {}) {
  auto e = std::make_unique<ChessEngine>();
  Searched result;
  e->OnIteration = [&](const SearchIteration& it) { result.Reported.push_back(it); };
  e->ReadBoard(line.Root);
  if (withHistory) e->SetGameHistory(line.Earlier);
  std::copy(rootMoves.begin(), rootMoves.end(), e->RootMoves.begin());
  e->RootMoveCount = static_cast<int>(rootMoves.size());
  e->Think(depth);
  result.Move = ToLongAlgebraic(e->PV[0][0]);
  result.Nodes = e->Nodes;
  return result;
}

// Whether `move`, played at the line's end, makes a position stand for the third time in the game,
// or lets a reply do so.
bool OpensThirdRepetition(const GameLine& line, const std::string& move) {
  std::vector<PositionKey> seen;
  for (const PositionSnapshot& earlier : line.Earlier) seen.push_back(KeyOf(earlier));
  seen.push_back(KeyOf(line.Root));
  auto e = std::make_unique<ChessEngine>();
  e->ReadBoard(line.Root);
  for (EngineMove m : e->LegalMoves())
    if (ToLongAlgebraic(m) == move) e->PlayMove(m);
  const auto thirdTime = [&] {
    return std::count(seen.begin(), seen.end(), e->KeyForRepetition()) >= 2;
  };
  if (thirdTime()) return true;
  for (EngineMove reply : e->LegalMoves()) {
    e->MakeMove(reply);
    const bool repeats = thirdTime();
    e->UnmakeMove();
    if (repeats) return true;
  }
  return false;
}

TEST(RepetitionGuard, PlaysOnInAWonPositionInsteadOfRepeatingItAThirdTime) {
  for (const Cycle& cycle : kWonCycles) {
    const GameLine line = Play(cycle.Line);
    ASSERT_TRUE(OpensThirdRepetition(line, cycle.Repeating)) << cycle.Name;
    const Searched blind = Search(line, cycle.Depth, false);
    ASSERT_EQ(blind.Move, cycle.Repeating) << cycle.Name;
    ASSERT_GE(blind.Reported.back().Score, kGuardScore) << cycle.Name;

    const Searched guarded = Search(line, cycle.Depth, true);
    EXPECT_NE(guarded.Move, cycle.Repeating) << cycle.Name;
    EXPECT_FALSE(OpensThirdRepetition(line, guarded.Move)) << cycle.Name;
    // The iterations of the first search, then the other move's line once more at full depth.
    ASSERT_EQ(guarded.Reported.size(), blind.Reported.size() + 1) << cycle.Name;
    const SearchIteration& last = guarded.Reported.back();
    EXPECT_EQ(last.Depth, cycle.Depth) << cycle.Name;
    EXPECT_GT(last.Score, 0) << cycle.Name;
    EXPECT_EQ(ToLongAlgebraic(last.PV.front()), guarded.Move) << cycle.Name;
    EXPECT_EQ(guarded.Nodes, blind.Nodes + last.Nodes) << cycle.Name;
  }
}

TEST(RepetitionGuard, LeavesTheSearchAloneUnlessItsWonMoveWouldRepeat) {
  // The side that repeats is lost (the root score is below the guard's), the history does not hold
  // the position after the move twice, or there is no history: the search is the plain one.
  const GameLine losing = Play(
      "4k3/8/8/8/8/8/8/R3K3 w - - 0 1 moves e1d2 e8d7 d2c3 d7c6 c3d4 c6d6 a1a6 d6c7 a6a8 "
      "c7c6 a8a6 c6b7 a6d6 b7c7 d6a6 c7b7 a6d6 b7c7 d6a6");
  GameLine once = Play(kWonCycles[0].Line);
  once.Earlier.resize(once.Earlier.size() - 4);  // the position after the move stood once only
  const std::pair<const GameLine*, int> cases[] = {{&losing, 1}, {&once, kWonCycles[0].Depth}};
  for (const auto& [line, depth] : cases) {
    const Searched blind = Search(*line, depth, false);
    const Searched guarded = Search(*line, depth, true);
    EXPECT_EQ(guarded.Move, blind.Move);
    EXPECT_EQ(guarded.Nodes, blind.Nodes);
    EXPECT_EQ(guarded.Reported.size(), blind.Reported.size());
  }
  EXPECT_EQ(Search(losing, 1, true).Move, "c7b7");
}

TEST(RepetitionGuard, RepeatsWhenEveryOtherMoveScoresNoMore) {
  // A rook against a pawn about to queen. Among the host's root moves, the only other one gives
  // the rook away: the repetition, a draw, is then the better result.
  GameLine line = Play("1k6/2R5/8/8/3K4/7p/8/8 w - - 0 1");
  const std::string chosen = Search(line, 2, false).Move;
  auto e = std::make_unique<ChessEngine>();
  e->ReadBoard(line.Root);
  std::vector<EngineMove> allowed;
  EngineMove giveaway;
  for (EngineMove m : e->LegalMoves()) {
    if (ToLongAlgebraic(m) == chosen) allowed.push_back(m);
    if (ToLongAlgebraic(m) == "c7b7") allowed.push_back(giveaway = m);
  }
  ASSERT_EQ(allowed.size(), 2u) << chosen;
  ASSERT_LE(Search(line, 2, false, {giveaway}).Reported.back().Score, 0);
  e->PlayMove(allowed[0] == giveaway ? allowed[1] : allowed[0]);
  line.Earlier = {e->Snapshot(), line.Root, e->Snapshot()};

  EXPECT_EQ(Search(line, 2, true, allowed).Move, chosen);
  EXPECT_NE(Search(line, 2, true).Move, chosen) << "with every move allowed, another one wins";
}

}  // namespace
}  // namespace engine
