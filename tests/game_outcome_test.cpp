// How a game ends: mate and stalemate by the rules of movement, then the draw rules (dead
// position, threefold repetition, fifty moves), Outcome() as the one answer, the events that
// report it, and the half-move clock the fifty-move rule counts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game_recorder.h"

namespace {

using Log = std::vector<std::string>;
using Moves = std::vector<std::pair<Square, Square>>;

struct EndCase {
  const char* name;
  std::string board;
  bool whiteToMove;
  Square from, to;
  GameOutcome outcome;
  Log events;
  int quietBefore = 0;  // half-moves WalkKnights plays before the move
};

void PrintTo(const EndCase& c, std::ostream* os) {
  *os << c.name;
}

const EndCase kEndCases[] = {
    {"WhiteMates",
     BoardText({"....k..r", "......P.", "....K...", "........", "........", "........", "........",
                "........"}),
     true,
     G7,
     H8,
     GameOutcome::WhiteMates,
     {"OnLegalMove G7 H8", "OnCapture G7 H8 r", "OnPromotion G7 H8 q", "OnCheck G7 H8",
      "OnMate G7 H8"}},
    {"BlackMates",
     BoardText({"r.....k.", "........", "........", "........", "........", "........", "......PP",
                ".......K"}),
     false,
     A8,
     A1,
     GameOutcome::BlackMates,
     {"OnLegalMove A8 A1", "OnCheck A8 A1", "OnMate A8 A1"}},
    {"Stalemate",
     BoardText({"k.......", "........", ".K......", "........", "........", "........", "........",
                "..Q....."}),
     true,
     C1,
     C7,
     GameOutcome::Stalemate,
     {"OnLegalMove C1 C7", "OnStaleMate C1 C7", "OnDraw"}},
    {"CheckWithReplies",
     BoardText({"r.....k.", "........", "........", "........", "........", "........", "......P.",
                ".......K"}),
     false,
     A8,
     A1,
     GameOutcome::Ongoing,
     {"OnLegalMove A8 A1", "OnCheck A8 A1"}},
};

// Black's king in the corner, White's rook on a1 ready to check along rank 8, and a knight for
// each side to move about with. With White's king on g6 the check is mate; on f6 the Black king
// escapes to h7.
std::string FiftyMovesBoard(std::string_view rank6) {
  return BoardText(
      {".......k", "........", rank6, "........", "...n....", "........", "........", "RN......"});
}

const EndCase kFiftyMovesCases[] = {
    {"MateOnTheHundredthHalfMoveIsMate",
     FiftyMovesBoard("......K."),
     false,
     A1,
     A8,
     GameOutcome::WhiteMates,
     {"OnLegalMove A1 A8", "OnCheck A1 A8", "OnMate A1 A8"},
     99},
    {"CheckWithRepliesOnTheHundredthHalfMoveIsNoMate",
     FiftyMovesBoard(".....K.."),
     false,
     A1,
     A8,
     GameOutcome::FiftyMoves,
     {"OnLegalMove A1 A8", "OnCheck A1 A8", "OnFiftyMoves", "OnDraw"},
     99},
    {"QuietHundredthHalfMove",
     FiftyMovesBoard("......K."),
     false,
     A1,
     A2,
     GameOutcome::FiftyMoves,
     {"OnLegalMove A1 A2", "OnFiftyMoves", "OnDraw"},
     99},
};

bool KnightStep(Square a, Square b) {
  const int df = std::abs(SquareFile(a) - SquareFile(b)),
            dr = std::abs(SquareRank(a) - SquareRank(b));
  return (df == 1 && dr == 2) || (df == 2 && dr == 1);
}

Square Find(const ChessGame& game, char piece) {
  for (int s = 1; s <= kSquareCount; ++s)
    if (game.Board()[s] == piece) return static_cast<Square>(s);
  return None;
}

// Plays `plies` half-moves with the two knights alone, on files b to h of ranks 1 to 5: never a
// capture, never a check, never a position for the third time, so only the half-move clock runs.
// Out there neither knight can reach rank 8 or the a-file in one move.
void WalkKnights(ChessGame& game, int plies) {
  const auto id = [&game] { return game.Position() + (game.WhiteToMove() ? "w" : "b"); };
  std::map<std::string, int> seen{{id(), 1}};
  for (int ply = 0; ply < plies; ++ply) {
    const bool white = game.WhiteToMove();
    const Square from = Find(game, white ? 'N' : 'n');
    const Square enemyKing = Find(game, white ? 'k' : 'K');
    Square chosen = None;
    int fewest = 2;
    for (int t = 1; t <= kSquareCount; ++t) {
      const auto to = static_cast<Square>(t);
      if (SquareFile(to) == 1 || SquareRank(to) > 5 || game.Board()[to] != ' ' ||
          KnightStep(to, enemyKing) || !game.IsLegalMove(from, to))
        continue;
      std::string next = game.Position();
      std::swap(next[from - 1], next[to - 1]);
      const int times = seen[next + (white ? "b" : "w")];
      if (times < fewest) {
        fewest = times;
        chosen = to;
      }
    }
    ASSERT_NE(chosen, None) << "ply " << ply;
    ASSERT_TRUE(game.PerformMove(from, chosen)) << "ply " << ply;
    ++seen[id()];
  }
}

class OutcomeTest : public testing::TestWithParam<EndCase> {};

// The answer belongs to the shown position: a step back shows a game still going, a step forward
// the end again.
TEST_P(OutcomeTest, FollowsTheShownPosition) {
  const EndCase& c = GetParam();
  RecordingGame game;
  game.SetUp(c.board, c.whiteToMove);
  WalkKnights(game, c.quietBefore);
  ASSERT_EQ(game.HalfMoveClock(), c.quietBefore);
  ASSERT_EQ(game.Outcome(), GameOutcome::Ongoing);
  game.log.clear();
  ASSERT_TRUE(game.PerformMove(c.from, c.to));
  EXPECT_EQ(game.Outcome(), c.outcome);
  EXPECT_EQ(game.Events(), c.events);
  EXPECT_EQ(game.GameOver(), c.outcome != GameOutcome::Ongoing);
  EXPECT_EQ(game.HasLegalMove(), c.outcome == GameOutcome::Ongoing);

  ASSERT_TRUE(game.StepBack());
  EXPECT_EQ(game.Outcome(), GameOutcome::Ongoing);
  ASSERT_TRUE(game.StepForward());
  EXPECT_EQ(game.Outcome(), c.outcome);
}

INSTANTIATE_TEST_SUITE_P(Table, OutcomeTest, testing::ValuesIn(kEndCases),
                         [](const testing::TestParamInfo<EndCase>& info) {
                           return std::string(info.param.name);
                         });
INSTANTIATE_TEST_SUITE_P(FiftyMoves, OutcomeTest, testing::ValuesIn(kFiftyMovesCases),
                         [](const testing::TestParamInfo<EndCase>& info) {
                           return std::string(info.param.name);
                         });

struct MaterialCase {
  const char* name;
  std::vector<std::pair<Square, char>>
      pieces;  // besides the kings on a1 and h8, a Black pawn on a2
  bool dead;
  bool noMatingMaterial;  // both sides below 5 points (pawn, rook, queen 5, bishop 3, knight 2)
};

void PrintTo(const MaterialCase& c, std::ostream* os) {
  *os << c.name;
}

// c1, e1 and d8 are dark squares, c8 a light one.
const MaterialCase kMaterialCases[] = {
    {"KingsOnly", {}, true, true},
    {"Bishop", {{C1, 'B'}}, true, true},
    {"Knight", {{C8, 'n'}}, true, true},
    {"BishopsOnOneColour", {{C1, 'B'}, {D8, 'b'}}, true, true},
    {"TwoBishopsOnOneColour", {{C1, 'B'}, {E1, 'B'}}, true, false},
    {"BishopsOnBothColours", {{C1, 'B'}, {C8, 'b'}}, false, true},
    {"TwoKnights", {{C1, 'N'}, {D1, 'N'}}, false, true},
    {"BishopAgainstKnight", {{C1, 'B'}, {C8, 'n'}}, false, true},
    {"KnightAgainstKnight", {{C1, 'N'}, {C8, 'n'}}, false, true},
    {"BishopAndKnight", {{C1, 'B'}, {D1, 'N'}}, false, false},
    {"Pawn", {{C2, 'P'}}, false, false},
    {"Rook", {{C8, 'r'}}, false, false},
};

class DeadPositionTest : public testing::TestWithParam<MaterialCase> {};

// White's king takes the last pawn. A dead position ends the game as a draw; OnNoMatingMaterial
// still reports the material count for hosts, whether or not the game goes on.
TEST_P(DeadPositionTest, EndsTheGameExactlyForTheListedMaterial) {
  const MaterialCase& c = GetParam();
  std::string board = BoardText({".......k", "........", "........", "........", "........",
                                 "........", "p.......", "K......."});
  for (const auto& [square, piece] : c.pieces) board[square - 1] = piece;
  RecordingGame game;
  game.SetUp(board, true);
  ASSERT_TRUE(game.PerformMove(A1, A2));
  Log expected{"OnLegalMove A1 A2", "OnCapture A1 A2 p"};
  if (c.noMatingMaterial) expected.push_back("OnNoMatingMaterial");
  if (c.dead) expected.push_back("OnDraw");
  EXPECT_EQ(game.Events(), expected);
  EXPECT_EQ(game.Outcome(), c.dead ? GameOutcome::DeadPosition : GameOutcome::Ongoing);
  EXPECT_EQ(game.HasLegalMove(), !c.dead);
  EXPECT_EQ(game.IsLegalMove(H8, G8), !c.dead);
}

INSTANTIATE_TEST_SUITE_P(Table, DeadPositionTest, testing::ValuesIn(kMaterialCases),
                         [](const testing::TestParamInfo<MaterialCase>& info) {
                           return std::string(info.param.name);
                         });

// The clock counts half-moves since the last pawn move or capture; each position of the record
// keeps its own, so a jump brings it back, and every setter of the position starts it afresh.
TEST(HalfMoveClockTest, CountsQuietHalfMovesAndComesBackWithThePosition) {
  ChessGame game;
  const std::pair<std::pair<Square, Square>, int> moves[] = {
      {{G1, F3}, 1}, {{B8, C6}, 2}, {{E2, E4}, 0}, {{G8, F6}, 1}, {{F1, C4}, 2},
      {{F6, E4}, 0}, {{E1, G1}, 1}, {{D7, D5}, 0}, {{C4, B5}, 1}, {{C8, G4}, 2},
  };
  std::vector<int> clocks{0};
  EXPECT_EQ(game.HalfMoveClock(), 0);
  for (const auto& [move, clock] : moves) {
    ASSERT_TRUE(Play(game, {move}));
    EXPECT_EQ(game.HalfMoveClock(), clock)
        << SquareName(move.first) << "-" << SquareName(move.second);
    clocks.push_back(clock);
  }
  for (int ply = static_cast<int>(clocks.size()) - 2; ply >= 0; --ply) {
    ASSERT_TRUE(game.StepBack());
    EXPECT_EQ(game.HalfMoveClock(), clocks[ply]) << "ply " << ply;
  }
  ASSERT_TRUE(game.GotoMove(6, true));
  EXPECT_EQ(game.HalfMoveClock(), 2);

  const std::pair<const char*, std::function<void()>> setters[] = {
      {"SetPosition", [&] { game.SetPosition(game.Position()); }},
      {"SetCastlingAllowed", [&] { game.SetCastlingAllowed(game.CastlingAllowed()); }},
      {"SetEnPassant", [&] { game.SetEnPassant(E3); }},
      {"SetWhiteToMove", [&] { game.SetWhiteToMove(game.WhiteToMove()); }},
      {"InitGame", [&] { game.InitGame(); }},
  };
  for (const auto& [name, set] : setters) {
    ASSERT_TRUE(game.GotoMove(6, true));
    ASSERT_EQ(game.HalfMoveClock(), 2);
    set();
    EXPECT_EQ(game.HalfMoveClock(), 0) << name;
  }
}

struct RepetitionCase {
  const char* name;
  std::string board;
  bool whiteToMove;
  CastleSet rights;
  Moves moves;  // the last one brings a position about for the third time, none before it does
  Log lastEvents;
};

// Test names and failure messages show the row name, not the bytes of the row.
void PrintTo(const RepetitionCase& c, std::ostream* os) {
  *os << c.name;
}

// The same queen checks, the king answering each; the third check from d4 repeats the position.
const std::string kPerpetual = BoardText({".......k", "p.......", "........", "........",
                                          "..Q.....", "........", "P.......", ".K......"});

// A White pawn on e5 that can take d7-d5 en passant, unless something else is said; knights on
// b1 and b8 that go out and back.
std::string EnPassantBoard(std::string_view rank8, std::string_view rank5, std::string_view rank2) {
  return BoardText(
      {rank8, "...p....", "........", rank5, "........", "........", rank2, ".N..K..."});
}

const Moves kKnightsOutAndBack = {{D7, D5}, {B1, C3}, {B8, C6}, {C3, B1}, {C6, B8},
                                  {B1, C3}, {B8, C6}, {C3, B1}, {C6, B8}};

Moves Then(Moves moves, std::pair<Square, Square> last) {
  moves.push_back(last);
  return moves;
}

const RepetitionCase kRepetitionCases[] = {
    {"KnightsHomeThreeTimes",
     std::string(InitialPosition),
     true,
     CastleSet::All(),
     {{G1, F3}, {G8, F6}, {F3, G1}, {F6, G8}, {G1, F3}, {G8, F6}, {F3, G1}, {F6, G8}},
     {"OnLegalMove F6 G8", "OnThreefoldPosition", "OnDraw"}},
    // White's king walks a triangle while Black's steps back and forth: the arrangement of the
    // start comes back twice with Black to move, which is a new position, not the third.
    {"TriangulationLosesATempo",
     BoardText({"........", "........", "....k...", "p.......", "P.......", "....K...", "........",
                "........"}),
     true,
     {},
     {{E3, F3},
      {E6, E7},
      {F3, F2},
      {E7, E6},
      {F2, E3},
      {E6, E7},
      {E3, F3},
      {E7, E6},
      {F3, E3},
      {E6, E7},
      {E3, F3},
      {E7, E6},
      {F3, E3}},
     {"OnLegalMove F3 E3", "OnThreefoldPosition", "OnDraw"}},
    // The start had the king-side right; the same board without it is another position. The
    // position after the first rook move is the one that stands three times.
    {"CastlingRightsDiffer",
     BoardText({"....k...", "........", "........", "........", "........", "........", "........",
                "....K..R"}),
     true,
     {WhiteKingSide},
     {{H1, H2}, {E8, D8}, {H2, H1}, {D8, E8}, {H1, H2}, {E8, D8}, {H2, H1}, {D8, E8}, {H1, H2}},
     {"OnLegalMove H1 H2", "OnThreefoldPosition", "OnDraw"}},
    // After d7-d5 White could take en passant; when the knights are home again it cannot, so
    // that position is new and the one after White's first knight move repeats first.
    {"EnPassantThatCanBeTakenCounts",
     EnPassantBoard(".n..k...", "....P...", "........"),
     false,
     {},
     Then(kKnightsOutAndBack, {B1, C3}),
     {"OnLegalMove B1 C3", "OnThreefoldPosition", "OnDraw"}},
    {"EnPassantSquareWithoutAPawnToTake",
     EnPassantBoard(".n..k...", "........", ".......P"),
     false,
     {},
     kKnightsOutAndBack,
     {"OnLegalMove C6 B8", "OnThreefoldPosition", "OnDraw"}},
    // The pawn on e5 is pinned by the rook on e8: taking en passant would leave the king in check.
    {"EnPassantByAPinnedPawn",
     EnPassantBoard(".n..r..k", "....P...", "........"),
     false,
     {},
     kKnightsOutAndBack,
     {"OnLegalMove C6 B8", "OnThreefoldPosition", "OnDraw"}},
    {"PerpetualCheckIsNoMate",
     kPerpetual,
     true,
     {},
     {{C4, D4}, {H8, G8}, {D4, D5}, {G8, H8}, {D5, D4}, {H8, G8}, {D4, D5}, {G8, H8}, {D5, D4}},
     {"OnLegalMove D5 D4", "OnCheck D5 D4", "OnThreefoldPosition", "OnDraw"}},
};

class RepetitionTest : public testing::TestWithParam<RepetitionCase> {};

TEST_P(RepetitionTest, EndsTheGameOnTheThirdOccurrenceOnly) {
  const RepetitionCase& c = GetParam();
  RecordingGame game;
  game.SetUp(c.board, c.whiteToMove, c.rights);
  for (std::size_t ply = 0; ply < c.moves.size(); ++ply) {
    game.log.clear();
    ASSERT_TRUE(Play(game, {c.moves[ply]})) << "ply " << ply + 1;
    const bool last = ply + 1 == c.moves.size();
    EXPECT_EQ(game.IsThreefoldRepetition(), last) << "ply " << ply + 1;
    EXPECT_EQ(game.Outcome(), last ? GameOutcome::Threefold : GameOutcome::Ongoing)
        << "ply " << ply + 1;
    if (last) {
      EXPECT_EQ(game.Events(), c.lastEvents);
    }
  }
  EXPECT_TRUE(game.GameOver());
  EXPECT_FALSE(game.HasLegalMove());
}

INSTANTIATE_TEST_SUITE_P(Table, RepetitionTest, testing::ValuesIn(kRepetitionCases),
                         [](const testing::TestParamInfo<RepetitionCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(RepetitionRecordTest, AbandonedLineLeavesNoStaleRepetition) {
  // The first line ends in a threefold repetition at (5, White). Stepping back one half-move and
  // playing another move lands on (5, White) again; its entry from the abandoned line must not
  // make the new position look like a third repetition (a false stalemate).
  RecordingGame game;
  ASSERT_TRUE(
      Play(game, {{G1, F3}, {G8, F6}, {F3, G1}, {F6, G8}, {G1, F3}, {G8, F6}, {F3, G1}, {F6, G8}}));
  ASSERT_TRUE(game.IsThreefoldRepetition());
  ASSERT_TRUE(game.StepBack());
  game.log.clear();

  ASSERT_TRUE(game.PerformMove(F6, H5));
  EXPECT_EQ(game.Events(), (Log{"OnLegalMove F6 H5"}));
  EXPECT_FALSE(game.GameOver());
  EXPECT_TRUE(game.HasLegalMove());
  EXPECT_TRUE(game.PerformMove(E2, E4));
}

}  // namespace
