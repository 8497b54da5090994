// Navigation in the record (GotoMove, StepBack, StepForward), the partial redraw of a jump, the
// move list, cutting the record by playing from an earlier position, and a game longer than
// three hundred moves played and walked through end to end.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game_recorder.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kStart(InitialPosition);

TEST(NavigationTest, NewGameHasNowhereToStep) {
  RecordingGame game;
  // Emptying the log first leaves only what the two refused steps write, one StopThinking each.
  game.log.clear();
  EXPECT_FALSE(game.StepBack());
  EXPECT_FALSE(game.StepForward());
  EXPECT_EQ(game.log, (Lines{"StopThinking", "StopThinking"})) << "the engine stops regardless";
  EXPECT_EQ(game.Position(), kStart);
  EXPECT_TRUE(game.WhiteToMove());
  EXPECT_EQ(game.CurrentMove(), 1);
}

TEST(NavigationTest, StepsWalkThroughTheRecordAndStopAtItsEnds) {
  ChessGame game;
  ASSERT_TRUE(Play(game, {{E2, E4}, {E7, E5}}));
  // Entry (1, false) is the position after White's first move with Black to move. It is read from
  // the record while the game still shows the end, so stepping back can be compared with it.
  const std::string afterE4 = game.Record().At(1, false).PositionText;
  const std::string afterE5 = game.Position();

  ASSERT_TRUE(game.StepBack());
  EXPECT_EQ(game.Position(), afterE4);
  EXPECT_FALSE(game.WhiteToMove());
  EXPECT_EQ(game.CurrentMove(), 1);
  // The double step e2-e4 sets e3 as the en passant square although no Black pawn stands ready to
  // take there.
  EXPECT_EQ(game.EnPassant(), E3);

  ASSERT_TRUE(game.StepBack());
  EXPECT_EQ(game.Position(), kStart);
  EXPECT_TRUE(game.WhiteToMove());
  EXPECT_EQ(game.CurrentMove(), 1);
  EXPECT_EQ(game.EnPassant(), None);
  EXPECT_FALSE(game.StepBack());

  ASSERT_TRUE(game.StepForward());
  ASSERT_TRUE(game.StepForward());
  EXPECT_EQ(game.Position(), afterE5);
  EXPECT_EQ(game.CurrentMove(), 2);
  EXPECT_EQ(game.EnPassant(), E6);
  EXPECT_FALSE(game.StepForward());
  EXPECT_EQ(game.Position(), afterE5);
}

TEST(NavigationTest, GotoMoveAcceptsOnlyPositionsOfTheRecord) {
  ChessGame game;
  ASSERT_TRUE(Play(game, {{E2, E4}, {E7, E5}}));
  struct Target {
    int move;
    bool white;
    bool inRecord;
  };
  // After two half-moves the record holds (1, White), (1, Black) and (2, White), so (2, Black) is
  // the first position past its end. INT_MIN and INT_MAX would overflow an int index computed as
  // twice the move number before the range is checked.
  const Target targets[] = {{1, true, true},       {1, false, true},  {2, true, true},
                            {2, false, false},     {3, true, false},  {0, false, false},
                            {0, true, false},      {-1, true, false}, {INT_MIN, false, false},
                            {INT_MAX, true, false}};
  for (const Target& t : targets) {
    // Each row starts from the end of the record, so a refused jump can be seen to leave move 2
    // with White to move in place.
    ASSERT_TRUE(game.GotoMove(2, true));
    EXPECT_EQ(game.GotoMove(t.move, t.white), t.inRecord) << t.move << (t.white ? " W" : " B");
    if (!t.inRecord) {
      EXPECT_EQ(game.CurrentMove(), 2);
      EXPECT_TRUE(game.WhiteToMove());
    }
  }
  EXPECT_EQ(game.Record().RecordEndMove, 2) << "navigation never moves the bounds";
}

TEST(NavigationTest, SteppingBackOverCastlingRestoresRookAndRights) {
  ChessGame game;
  // The rows run from rank 8 down to rank 1, each from the a-file to the h-file.
  game.SetPosition(BoardText({"r...k..r", "........", "........", "........", "........",
                              "........", "........", "R...K..R"}));
  const std::string before = game.Position();
  ASSERT_TRUE(Play(game, {{E1, C1}, {E8, G8}}));
  ASSERT_TRUE(game.CastlingAllowed().Empty());

  ASSERT_TRUE(game.StepBack());
  // One step back undoes only Black's castling: Black's two rights return, while White's stay lost
  // because White's king has already castled.
  EXPECT_EQ(game.CastlingAllowed(), (CastleSet{BlackKingSide, BlackQueenSide}));
  ASSERT_TRUE(game.StepBack());
  EXPECT_EQ(game.Position(), before);
  EXPECT_EQ(game.CastlingAllowed(), CastleSet::All());
  // At the end of the record White's king stands on c1, so this move is legal only if the rules
  // look at the restored position.
  EXPECT_TRUE(game.IsLegalMove(E1, G1)) << "the shown position is the one judged";
}

// What led to the shown position follows it through moves, jumps and setters.
TEST(ShownPositionTest, LastMoveCheckAndEarlierPositionsFollowTheShownPosition) {
  ChessGame game;
  EXPECT_EQ(game.LastMove(), std::nullopt) << "nothing led to the start";
  EXPECT_TRUE(game.PositionsSinceIrreversibleMove().empty());

  // 1. e4 e5 2. Nf3 Nc6 3. Ng1 Nb8: the knights' moves are reversible, the pawns' are not.
  ASSERT_TRUE(Play(game, {{E2, E4}, {E7, E5}, {G1, F3}, {B8, C6}, {F3, G1}, {C6, B8}}));
  EXPECT_EQ(game.LastMove(), (BoardMove{C6, B8}));
  const std::vector<PositionSnapshot> earlier = game.PositionsSinceIrreversibleMove();
  // The four are the positions after 1... e5, 2. Nf3, 2... Nc6 and 3. Ng1; the shown position
  // itself is not among them.
  ASSERT_EQ(earlier.size(), 4u) << "back to the position after 1... e5";
  // Board is indexed by square from 1, so the text of the 64 squares begins one character in.
  EXPECT_EQ(std::string(earlier.front().Board.data() + 1, kSquareCount),
            game.Record().At(2, true).PositionText);
  EXPECT_TRUE(earlier.front().WhiteToMove);
  EXPECT_EQ(earlier.front().EnPassant, E6);
  EXPECT_FALSE(earlier.back().WhiteToMove) << "the last is the position just before, Black to move";
  EXPECT_EQ(game.CheckedKingSquare(), None);

  // This is the position after 2. Nf3, with just the one after 1... e5 before it since the last
  // pawn move.
  ASSERT_TRUE(game.GotoMove(2, false));
  EXPECT_EQ(game.LastMove(), (BoardMove{G1, F3}));
  EXPECT_EQ(game.PositionsSinceIrreversibleMove().size(), 1u);

  game.SetPosition("init");
  EXPECT_EQ(game.LastMove(), std::nullopt) << "the move before led to another position";

  ChessGame mated;
  ASSERT_TRUE(Play(mated, {{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}}));
  // With the f-pawn gone to f3 and the g-pawn to g4, the queen on h4 reaches e1 through g3 and f2.
  EXPECT_EQ(mated.CheckedKingSquare(), E1);
  ASSERT_TRUE(mated.StepBack());
  EXPECT_EQ(mated.CheckedKingSquare(), None);
}

TEST(MoveListTest, OneLinePerHalfMoveWhateverThePosition) {
  ChessGame game;
  // GetMoveList appends to the caller's list, so the entry put in beforehand must survive, and the
  // list is refilled before each later call.
  Lines list{"kept"};
  game.GetMoveList(list);
  EXPECT_EQ(list, Lines{"kept"}) << "no move, nothing appended, nothing removed";

  ASSERT_TRUE(Play(game, {{E2, E4}, {E7, E5}, {G1, F3}}));
  const Lines expected{"kept", "1. E2-E4", "              E7-E5", "2. G1-F3"};
  list = {"kept"};
  game.GetMoveList(list);
  EXPECT_EQ(list, expected);

  ASSERT_TRUE(game.GotoMove(1, true));
  list = {"kept"};
  game.GetMoveList(list);
  EXPECT_EQ(list, expected) << "the list runs to the end of the record, not the shown position";
}

TEST(MoveListTest, CastlingAndPromotionAreTheMoversSquares) {
  ChessGame game;
  game.SetPosition(BoardText({"....k...", ".P......", "........", "........", "........",
                              "........", "........", "....K..R"}));
  // Castling is listed by the king's squares alone, without the rook's h1-f1, and the promotion
  // without the new piece.
  ASSERT_TRUE(Play(game, {{E1, G1}, {E8, D7}, {B7, B8}}));
  Lines list;
  game.GetMoveList(list);
  EXPECT_EQ(list, (Lines{"1. E1-G1", "              E8-D7", "2. B7-B8"}));
}

TEST(MoveListTest, PlayingFromAnEarlierPositionCutsTheRecord) {
  RecordingGame game;
  ASSERT_TRUE(Play(game, {{E2, E4}, {E7, E5}, {G1, F3}, {B8, C6}}));
  ASSERT_TRUE(game.StepBack());
  ASSERT_TRUE(game.StepBack());
  // Two steps back show (2, White). Playing f1-c4 there replaces g1-f3 and drops b8-c6, so the
  // record now ends at (2, Black).
  ASSERT_TRUE(game.PerformMove(F1, C4));

  EXPECT_EQ(game.Record().RecordEndMove, 2);
  EXPECT_FALSE(game.Record().RecordEndWhite);
  EXPECT_FALSE(game.StepForward()) << "the abandoned line is gone";
  Lines list;
  game.GetMoveList(list);
  EXPECT_EQ(list, (Lines{"1. E2-E4", "              E7-E5", "2. F1-C4"}));
}

TEST(NavigationTest, FirstPositionOfANewGameIsTheRealStart) {
  ChessGame game;
  // Setting a position makes it the first entry of the record, which InitGame must then overwrite;
  // otherwise the jump to (1, White) would bring this board back.
  game.SetPosition(BoardText({"....k...", "........", "........", "........", "........",
                              "........", "P.......", "....K..."}));
  ASSERT_TRUE(Play(game, {{E1, E2}, {E8, E7}}));

  game.InitGame();
  ASSERT_TRUE(game.GotoMove(1, true));
  EXPECT_EQ(game.Position(), kStart) << "not the first position of the previous game";
  EXPECT_EQ(game.CastlingAllowed(), CastleSet::All());
  EXPECT_EQ(game.EnPassant(), None);
}

// Kings and a row of White pawns. The kings move (seeded) to arrangements not seen before, and
// every 80 half-moves or so a pawn steps forward (never onto the last rank), so neither a
// repetition, the fifty-move rule nor a dead position ends the game: it runs as long as the test
// wants.
TEST(LongGameTest, RecordGrowsPastMoveThreeHundredAndWalksBack) {
  constexpr int kPlies = 640;  // move 321
  ChessGame game;
  game.SetPosition(BoardText({"....k...", "........", "........", "........", "........",
                              "........", "PPPPPPPP", "....K..."}));
  // The fixed seed gives the same game on every run, so a failure at some ply can be reproduced.
  std::mt19937 rng(7);
  // The key is the arrangement without the side to move, which is stricter than the repetition
  // rule: an arrangement counts as seen whoever was to move.
  std::map<std::string, int> seen{{game.Position(), 1}};
  std::vector<std::string> history{game.Position()};

  for (int ply = 0; ply < kPlies; ++ply) {
    // The fifty-move draw comes at a clock of 100, so starting at 80 leaves 20 half-moves of slack
    // in case no pawn can step at once.
    const bool pawnDue = game.WhiteToMove() && game.HalfMoveClock() >= 80;
    std::vector<std::pair<Square, Square>> fresh, any, pawn;
    for (int o = 1; o <= 64; ++o) {
      for (int t = 1; t <= 64; ++t) {
        const auto from = static_cast<Square>(o), to = static_cast<Square>(t);
        // Skipping occupied targets rules out captures, so the pawns survive and keep the position
        // from being dead.
        if (!game.IsLegalMove(from, to) || game.Board()[to] != ' ') continue;
        if (game.Board()[from] == 'P') {
          if (SquareRank(to) < 8) pawn.emplace_back(from, to);
          // Pawn moves never enter the other two pools, so pawn steps are spent only when the
          // clock calls for one.
          continue;
        }
        // With captures excluded and no rook to castle with, swapping the king with the empty
        // target gives the board after the move. The text counts squares from 0, hence the minus
        // one.
        std::string next = game.Position();
        std::swap(next[o - 1], next[t - 1]);
        (seen[next] == 0 ? fresh : any).emplace_back(from, to);
      }
    }
    // A due pawn step comes first, then a king move to a new arrangement, and a move to a seen one
    // only when nothing else is left.
    const auto& pool = pawnDue && !pawn.empty() ? pawn : fresh.empty() ? any : fresh;
    ASSERT_FALSE(pool.empty()) << "ply " << ply;
    const auto [from, to] = pool[rng() % pool.size()];
    ASSERT_TRUE(game.PerformMove(from, to)) << "ply " << ply;
    ASSERT_EQ(game.Outcome(), GameOutcome::Ongoing) << "ply " << ply;
    ++seen[game.Position()];
    history.push_back(game.Position());
  }
  ASSERT_EQ(game.CurrentMove(), 1 + kPlies / 2);
  EXPECT_EQ(game.Record().RecordEndMove, 321);

  Lines list;
  game.GetMoveList(list);
  ASSERT_EQ(list.size(), static_cast<std::size_t>(kPlies));
  // White's move n has index 2n - 2, so move 300 is at 598 and Black's reply, indented instead of
  // numbered, at 599.
  EXPECT_TRUE(list[598].starts_with("300. ")) << list[598];
  EXPECT_TRUE(list[599].starts_with(std::string(14, ' '))) << list[599];

  // history[ply] is the position after ply half-moves, with the start at 0. The first step back
  // from 640 must therefore show history[639], and the last one history[0].
  for (int ply = kPlies - 1; ply >= 0; --ply) {
    ASSERT_TRUE(game.StepBack()) << "ply " << ply;
    ASSERT_EQ(game.Position(), history[ply]) << "ply " << ply;
  }
  EXPECT_FALSE(game.StepBack());
  EXPECT_EQ(game.CurrentMove(), 1);
  for (int ply = 1; ply <= kPlies; ++ply) ASSERT_TRUE(game.StepForward()) << "ply " << ply;
  EXPECT_EQ(game.Position(), history.back());
  EXPECT_FALSE(game.StepForward());
}

}  // namespace
