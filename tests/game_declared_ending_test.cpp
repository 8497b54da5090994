// Endings by declaration (a resignation, a loss on time): kept at the record's end beside the
// position, shown by Outcome() there only, ending play there, walked through like a mate, dropped
// by a new line or a new game, and written into a game's PGN result.
#include <gtest/gtest.h>

#include <string>

#include "game/pgn.h"
#include "game_recorder.h"

namespace {

TEST(DeclaredEndingTest, HoldsAtTheRecordsEndAndEndsPlayThere) {
  RecordingGame game;
  ASSERT_TRUE(Play(game, {{E2, E4}, {E7, E5}}));
  game.log.clear();
  ASSERT_TRUE(game.DeclareEnding(GameOutcome::WhiteResigns));
  EXPECT_EQ(game.log, (std::vector<std::string>{"StopThinking"})) << "no event, the engine stops";
  EXPECT_EQ(game.Outcome(), GameOutcome::WhiteResigns);
  EXPECT_TRUE(game.GameOver());
  EXPECT_FALSE(game.IsLegalMove(G1, F3));
  EXPECT_FALSE(game.HasLegalMove());
  EXPECT_FALSE(game.PerformMove(G1, F3));
  EXPECT_EQ(game.Outcome(), GameOutcome::WhiteResigns) << "a refused move keeps the ending";

  // Stepping back shows a game going on; forward again, the ending is back.
  ASSERT_TRUE(game.StepBack());
  EXPECT_EQ(game.Outcome(), GameOutcome::Ongoing);
  EXPECT_TRUE(game.IsLegalMove(E7, E6));
  ASSERT_TRUE(game.StepForward());
  EXPECT_EQ(game.Outcome(), GameOutcome::WhiteResigns);
}

TEST(DeclaredEndingTest, IsRefusedWhereItCannotHold) {
  ChessGame game;
  EXPECT_FALSE(game.DeclareEnding(GameOutcome::WhiteMates)) << "not a declared ending";
  EXPECT_FALSE(game.DeclareEnding(GameOutcome::Ongoing));
  ASSERT_TRUE(Play(game, {{F2, F3}, {E7, E5}, {G2, G4}}));
  ASSERT_TRUE(game.StepBack());
  EXPECT_FALSE(game.DeclareEnding(GameOutcome::BlackResigns)) << "only at the record's end";
  ASSERT_TRUE(game.StepForward());
  ASSERT_TRUE(Play(game, {{D8, H4}}));
  ASSERT_EQ(game.Outcome(), GameOutcome::BlackMates);
  EXPECT_FALSE(game.DeclareEnding(GameOutcome::WhiteLosesOnTime)) << "a mated game is over";
  EXPECT_EQ(game.DeclaredEnding(), GameOutcome::Ongoing);
  EXPECT_EQ(game.Outcome(), GameOutcome::BlackMates);
}

TEST(DeclaredEndingTest, ANewLineOrANewGameDropsIt) {
  ChessGame game;
  ASSERT_TRUE(Play(game, {{E2, E4}, {E7, E5}}));
  ASSERT_TRUE(game.DeclareEnding(GameOutcome::BlackLosesOnTime));
  ASSERT_TRUE(game.StepBack());
  ASSERT_TRUE(Play(game, {{C7, C5}}));
  EXPECT_EQ(game.DeclaredEnding(), GameOutcome::Ongoing);
  EXPECT_EQ(game.Outcome(), GameOutcome::Ongoing);
  EXPECT_FALSE(game.GameOver());
  // The old end's position is no longer the record's end, so nothing of it comes back there.
  ASSERT_TRUE(Play(game, {{G1, F3}}));

  ASSERT_TRUE(game.DeclareEnding(GameOutcome::BlackResigns));
  game.NewGame();
  EXPECT_EQ(game.Outcome(), GameOutcome::Ongoing);
  EXPECT_TRUE(game.IsLegalMove(E2, E4));
}

TEST(DeclaredEndingTest, SetsThePgnResultAndTermination) {
  struct Case {
    GameOutcome ending;
    const char* result;
    const char* termination;
  };
  const Case cases[] = {
      {GameOutcome::WhiteResigns, "0-1", "normal"},
      {GameOutcome::BlackResigns, "1-0", "normal"},
      {GameOutcome::WhiteLosesOnTime, "0-1", "time forfeit"},
      {GameOutcome::BlackLosesOnTime, "1-0", "time forfeit"},
  };
  for (const Case& c : cases) {
    PgnGame game;
    SetPgnResult(game, c.ending);
    EXPECT_EQ(game.Tag("Result"), c.result) << static_cast<int>(c.ending);
    EXPECT_EQ(game.Tag("Termination"), c.termination) << static_cast<int>(c.ending);
    EXPECT_NE(WritePgn(game).find(std::string(c.result) + "\n"), std::string::npos);
  }
}

}  // namespace
