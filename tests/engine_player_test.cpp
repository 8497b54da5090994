// The built-in engine as a player of the match tool: it hands the engine the game's earlier
// positions, replayed from the moves it is given, so its repetition guard works in matches too.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "match/player.h"
#include "match/san.h"
#include "uci/position_command.h"
#include "game/words.h"

namespace {

// From an engine game, White (depth 2) two pawns up; its rook has gone a2-b2-a2 twice, and the
// engine without the game's history plays b2a2 once more, the third repetition.
constexpr std::string_view kMoves =
    "g1f3 d7d5 d2d4 b8c6 b1c3 c8e6 e2e4 g8f6 f1d3 a7a5 c1e3 b7b6 e4e5 f6d7 e1g1 f7f5 f3g5 e6f7 "
    "e5e6 f7g6 e6d7 d8d7 f1e1 e7e6 g5f3 f8d6 a2a4 e8g8 b2b3 a8d8 a1a2 d8a8 a2b2 a8d8 b2a2 d8a8 "
    "a2b2 a8d8";

TEST(EnginePlayer, DoesNotRepeatAWonPositionAThirdTime) {
  const std::string command = "startpos moves " + std::string(kMoves);
  const std::vector<std::string_view> words = SplitWords(command);
  auto board = std::make_unique<engine::ChessEngine>();
  PositionSnapshot root;
  std::string error;
  ASSERT_TRUE(ReadPositionCommand(words, *board, root, error)) << error;
  auto blind = std::make_unique<engine::ChessEngine>();
  blind->ReadBoard(root);
  blind->Think(2);
  ASSERT_EQ(engine::ToLongAlgebraic(blind->PV[0][0]), "b2a2");

  const std::vector<std::string> moves(words.begin() + 2, words.end());
  PlayerSetup setup;
  setup.Depth = 2;
  const std::unique_ptr<Player> player = MakePlayer(setup);
  player->NewGame();
  EXPECT_NE(MoveToUci(player->Choose(root, moves)), "b2a2");
}

}  // namespace
