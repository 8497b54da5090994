// Setting a game up from a FEN position and loading a whole game into the record: the record's
// start, both clocks, the draw rules judged only on this game's positions, and refused input that
// leaves the game as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/chess_game.h"
#include "game/fen.h"
#include "tests/fen_read.h"
#include "game/san.h"

namespace {

std::vector<BoardMove> Moves(const FenPosition& start, std::initializer_list<const char*> sans) {
  std::vector<BoardMove> moves;
  PositionSnapshot pos = start.Position;
  for (const char* san : sans) {
    const std::optional<BoardMove> move = SanToMove(pos, san);
    EXPECT_TRUE(move) << san;
    if (!move) break;
    moves.push_back(*move);
    pos = AfterMove(pos, *move);
  }
  return moves;
}

std::string ShownFen(const ChessGame& game) {
  return ToFen(FenPosition{game.Snapshot(), game.HalfMoveClock(), game.CurrentMove()});
}

TEST(GameSetup, APositionStartsTheRecordAtItsMoveAndSide) {
  struct Case {
    const char* fen;
    const char* reply;       // a legal move from it
    const char* firstLine;   // the move list's first line after it
  };
  const Case cases[] = {
      {"r3k3/8/8/2pP4/8/8/8/4K2R w Kq c6 7 30", "dxc6", "30. D5-C6"},
      {"4k3/8/8/8/8/8/8/R3K3 b Q - 0 12", "Kd7", "12... Kd7"},
  };
  for (const Case& c : cases) {
    ChessGame game;
    ASSERT_TRUE(game.PerformMove(E2, E4));
    const FenPosition fen = Read(c.fen);
    std::string error;
    ASSERT_TRUE(game.SetUpPosition(fen, error)) << error;
    EXPECT_EQ(ShownFen(game), c.fen);
    EXPECT_EQ(game.Record().RecordStartMove, fen.MoveNumber);
    EXPECT_EQ(game.Record().RecordStartWhite, fen.Position.WhiteToMove);
    const std::optional<BoardMove> reply = SanToMove(game.Snapshot(), c.reply);
    ASSERT_TRUE(reply) << c.reply;
    ASSERT_TRUE(game.PerformMove(reply->From, reply->To)) << c.reply;
    std::vector<std::string> lines;
    game.GetMoveList(lines);
    ASSERT_EQ(lines.size(), 1u) << "no line for the half-move before the start";
    const std::vector<SanMoveLine> san = SanMoveList(game.Record());
    ASSERT_EQ(san.size(), 1u);
    EXPECT_THAT(std::vector<std::string>({lines[0], san[0].Text}), testing::Contains(c.firstLine));
    // Back to the start shows the set position, not the earlier game's.
    ASSERT_TRUE(game.StepBack());
    EXPECT_EQ(ShownFen(game), c.fen);
    EXPECT_FALSE(game.StepBack());
  }
}

TEST(GameSetup, TheHalfMoveClockCountsTowardFiftyMoves) {
  ChessGame game;
  std::string error;
  ASSERT_TRUE(game.SetUpPosition(Read("4k3/8/8/8/8/8/8/R3K3 w - - 99 70"), error)) << error;
  EXPECT_EQ(game.Outcome(), GameOutcome::Ongoing);
  ASSERT_TRUE(game.PerformMove(A1, A2));
  EXPECT_EQ(game.Outcome(), GameOutcome::FiftyMoves);
}

// An earlier game leaves its entries in the record; a set-up position whose clock reaches back
// over them must not find its repetitions there.
TEST(GameSetup, RepetitionsAreCountedOnlyFromTheStart) {
  ChessGame game;
  for (auto [from, to] : {std::pair{G1, F3}, {G8, F6}, {F3, G1}, {F6, G8}, {G1, F3}, {G8, F6},
                          {F3, G1}, {F6, G8}})
    ASSERT_TRUE(game.PerformMove(from, to));
  std::string error;
  ASSERT_TRUE(game.SetUpPosition(Read("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 8 5"),
                                 error));
  EXPECT_FALSE(game.IsThreefoldRepetition());
  EXPECT_EQ(game.Outcome(), GameOutcome::Ongoing);
  EXPECT_TRUE(game.IsLegalMove(G1, F3));
}

TEST(GameSetup, AGameLoadsWholePastAnAutomaticDraw) {
  ChessGame game;
  int events = 0;
  game.OnLegalMove = [&](ChessGame*, Square, Square) { ++events; };
  game.OnDraw = [&](ChessGame*) { ++events; };
  const FenPosition start = InitialFenPosition();
  // Threefold after the eighth half-move; the game went on with 5. e4.
  const std::vector<BoardMove> moves = Moves(
      start, {"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1", "Ng8", "e4"});
  std::string error;
  ASSERT_TRUE(game.LoadGame(start, moves, moves.size(), error)) << error;
  EXPECT_EQ(events, 0) << "loading fires no event";
  EXPECT_EQ(ShownFen(game), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 5");
  EXPECT_EQ(game.Outcome(), GameOutcome::Ongoing);
  EXPECT_EQ(SanMoveList(game.Record()).size(), moves.size());
  // The record is the game's: its positions are reached by navigation, where the rules judge.
  ASSERT_TRUE(game.GotoMove(5, true));
  EXPECT_EQ(game.Outcome(), GameOutcome::Threefold);
  // A shown position beyond the game is its end.
  ASSERT_TRUE(game.LoadGame(start, moves, 1000, error));
  EXPECT_EQ(game.CurrentMove(), 5);
  ASSERT_TRUE(game.LoadGame(start, moves, 2, error));
  EXPECT_EQ(ShownFen(game), "rnbqkb1r/pppppppp/5n2/8/8/5N2/PPPPPPPP/RNBQKB1R w KQkq - 2 2");
  EXPECT_EQ(game.Record().RecordEndMove, 5);
}

TEST(GameSetup, TheChosenPromotionPieceIsKept) {
  ChessGame game;
  const FenPosition start = Read("8/P3k3/8/8/8/8/8/4K3 w - - 0 40");
  std::string error;
  ASSERT_TRUE(game.LoadGame(start, Moves(start, {"a8=N", "Kd6"}), 2, error)) << error;
  EXPECT_EQ(game.Board()[A8], 'N');
  EXPECT_EQ(SanMoveList(game.Record())[0].San, "a8=N");
}

TEST(GameSetup, RefusedInputLeavesTheGameAsItWas) {
  ChessGame game;
  ASSERT_TRUE(game.PerformMove(E2, E4));
  const std::string before = ShownFen(game);
  const FenPosition start = InitialFenPosition();
  std::vector<BoardMove> illegal = Moves(start, {"e4", "e5"});
  illegal.push_back({E1, G1, 0});
  struct Case {
    FenPosition start;
    std::vector<BoardMove> moves;
    const char* why;
  };
  const Case cases[] = {
      {Read("4k3/8/8/8/8/8/8/8 w - - 0 1"), {}, "king"},
      {start, illegal, "move 2 for White: e1g1 is not legal"},
      {start, {{None, E4, 0}}, "move 1 for White: a move off the board"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(game.LoadGame(c.start, c.moves, c.moves.size(), error));
    EXPECT_THAT(error, testing::HasSubstr(c.why));
    EXPECT_EQ(ShownFen(game), before);
    EXPECT_EQ(game.Record().RecordEndMove, 1);
    EXPECT_FALSE(game.Record().RecordEndWhite);
  }
}

}  // namespace
