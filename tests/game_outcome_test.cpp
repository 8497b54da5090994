// How a game ends: mate and stalemate by the rules of movement, then the draw rules (threefold
// repetition), Outcome() as the one answer, and the events that report it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game_recorder.h"

namespace {

using Log = std::vector<std::string>;
using Moves = std::vector<std::pair<Square, Square>>;

std::string Name(GameOutcome o) {
  switch (o) {
    case GameOutcome::Ongoing:
      return "Ongoing";
    case GameOutcome::WhiteMates:
      return "WhiteMates";
    case GameOutcome::BlackMates:
      return "BlackMates";
    case GameOutcome::Stalemate:
      return "Stalemate";
    case GameOutcome::DeadPosition:
      return "DeadPosition";
    case GameOutcome::Threefold:
      return "Threefold";
    case GameOutcome::FiftyMoves:
      return "FiftyMoves";
  }
  return "?";
}

}  // namespace

// Failure messages name the outcome.
void PrintTo(GameOutcome o, std::ostream* os) {
  *os << Name(o);
}

namespace {

struct EndCase {
  const char* name;
  std::string board;
  bool whiteToMove;
  Square from, to;
  GameOutcome outcome;
  Log events;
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
      "OnMate G7 H8", "OnPaint"}},
    {"BlackMates",
     BoardText({"r.....k.", "........", "........", "........", "........", "........", "......PP",
                ".......K"}),
     false,
     A8,
     A1,
     GameOutcome::BlackMates,
     {"OnLegalMove A8 A1", "OnCheck A8 A1", "OnMate A8 A1", "OnPaint"}},
    {"Stalemate",
     BoardText({"k.......", "........", ".K......", "........", "........", "........", "........",
                "..Q....."}),
     true,
     C1,
     C7,
     GameOutcome::Stalemate,
     {"OnLegalMove C1 C7", "OnStaleMate C1 C7", "OnDraw", "OnPaint"}},
    {"CheckWithReplies",
     BoardText({"r.....k.", "........", "........", "........", "........", "........", "......P.",
                ".......K"}),
     false,
     A8,
     A1,
     GameOutcome::Ongoing,
     {"OnLegalMove A8 A1", "OnCheck A8 A1", "OnPaint"}},
};

class OutcomeTest : public testing::TestWithParam<EndCase> {};

// The answer belongs to the shown position: a step back shows a game still going, a step forward
// the end again.
TEST_P(OutcomeTest, FollowsTheShownPosition) {
  const EndCase& c = GetParam();
  RecordingGame game;
  game.SetUp(c.board, c.whiteToMove);
  ASSERT_EQ(game.Outcome(), GameOutcome::Ongoing);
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
     {"OnLegalMove F6 G8", "OnThreefoldPosition", "OnDraw", "OnPaint"}},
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
     {"OnLegalMove F3 E3", "OnThreefoldPosition", "OnDraw", "OnPaint"}},
    // The start had the king-side right; the same board without it is another position. The
    // position after the first rook move is the one that stands three times.
    {"CastlingRightsDiffer",
     BoardText({"....k...", "........", "........", "........", "........", "........", "........",
                "....K..R"}),
     true,
     {WhiteKingSide},
     {{H1, H2}, {E8, D8}, {H2, H1}, {D8, E8}, {H1, H2}, {E8, D8}, {H2, H1}, {D8, E8}, {H1, H2}},
     {"OnLegalMove H1 H2", "OnThreefoldPosition", "OnDraw", "OnPaint"}},
    // After d7-d5 White could take en passant; when the knights are home again it cannot, so
    // that position is new and the one after White's first knight move repeats first.
    {"EnPassantThatCanBeTakenCounts",
     EnPassantBoard(".n..k...", "....P...", "........"),
     false,
     {},
     Then(kKnightsOutAndBack, {B1, C3}),
     {"OnLegalMove B1 C3", "OnThreefoldPosition", "OnDraw", "OnPaint"}},
    {"EnPassantSquareWithoutAPawnToTake",
     EnPassantBoard(".n..k...", "........", ".......P"),
     false,
     {},
     kKnightsOutAndBack,
     {"OnLegalMove C6 B8", "OnThreefoldPosition", "OnDraw", "OnPaint"}},
    // The pawn on e5 is pinned by the rook on e8: taking en passant would leave the king in check.
    {"EnPassantByAPinnedPawn",
     EnPassantBoard(".n..r..k", "....P...", "........"),
     false,
     {},
     kKnightsOutAndBack,
     {"OnLegalMove C6 B8", "OnThreefoldPosition", "OnDraw", "OnPaint"}},
    {"PerpetualCheckIsNoMate",
     kPerpetual,
     true,
     {},
     {{C4, D4}, {H8, G8}, {D4, D5}, {G8, H8}, {D5, D4}, {H8, G8}, {D4, D5}, {G8, H8}, {D5, D4}},
     {"OnLegalMove D5 D4", "OnCheck D5 D4", "OnThreefoldPosition", "OnDraw", "OnPaint"}},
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
  EXPECT_EQ(game.Events(), (Log{"OnLegalMove F6 H5", "OnPaint"}));
  EXPECT_FALSE(game.GameOver());
  EXPECT_TRUE(game.HasLegalMove());
  EXPECT_TRUE(game.PerformMove(E2, E4));
}

}  // namespace
