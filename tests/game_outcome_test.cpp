// How a game ends: mate and stalemate by the rules of movement, then the draw rules (threefold
// repetition), Outcome() as the one answer, and the events that report it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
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

const RepetitionCase kRepetitionCases[] = {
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

}  // namespace
