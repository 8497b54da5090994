// The static evaluation: worked positions, the root-time king table choice, and symmetry.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "uci/fen.h"

namespace engine {
namespace {

std::unique_ptr<ChessEngine> PreparedAt(std::string_view fen) {
  PositionSnapshot snapshot;
  std::string error;
  EXPECT_TRUE(ParseFen(fen, snapshot, error)) << fen << ": " << error;
  auto e = std::make_unique<ChessEngine>();
  e->ReadBoard(snapshot);
  e->PrepareEvaluation();
  return e;
}

struct EvalCase {
  const char* Name;
  const char* Fen;
  int Expected;
};

class Evaluation : public testing::TestWithParam<EvalCase> {};

TEST_P(Evaluation, ScoresForTheSideToMoveAndNegatesForTheOther) {
  auto e = PreparedAt(GetParam().Fen);
  EXPECT_EQ(e->Evaluate(), GetParam().Expected);
  std::swap(e->SideToMove, e->OtherSide);
  EXPECT_EQ(e->Evaluate(), -GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, Evaluation,
    testing::Values(
        EvalCase{"Initial", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0},
        EvalCase{"AfterE4", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", -28},
        // Endgame king tables, passed and isolated pawn on a file without enemy pawns.
        EvalCase{"PassedIsolatedPawn", "4k3/8/8/8/4P3/8/8/4K3 w - - 0 1", 294},
        // Rook on a file without pawns; Black's king reads the endgame table at 500 in pieces.
        EvalCase{"RookOnOpenFile", "8/8/4k3/8/3K4/8/8/R7 w - - 0 1", 520},
        // Doubled isolated passed e-pawns against an isolated passed a-pawn.
        EvalCase{"DoubledPawns", "6k1/p7/8/8/8/4P3/4P3/6K1 w - - 0 1", 212},
        // White: king g1 in its middlegame table (10), pawns f2 g2 h2 each 100 + 20 shield and
        // passed (+240): 1090. Black: queen 900, rooks 515 each on files without pawns, king e8 in
        // its endgame table (White has no pieces) -5: 1925.
        EvalCase{"KingsideShield", "3qk3/3rr3/8/8/8/8/5PPP/6K1 w - - 0 1", -835},
        // The same on the queen side: pawns a2 b2 c2 with the king on b1 (0).
        EvalCase{"QueensideShield", "3qk3/3rr3/8/8/8/8/PPP5/1K6 w - - 0 1", -845},
        // A king on the d or e file gets no shield: pawns 100 each, king e1 0.
        EvalCase{"NoShieldOnCentralFiles", "3qk3/3rr3/8/8/8/8/5PPP/4K3 w - - 0 1", 900 - 1925}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Evaluation, KingTableIsChosenAtTheRootAndKept) {
  // Black has 1700 in pieces at the root, so White's king uses the middlegame table.
  auto e = PreparedAt("rn2k3/8/8/8/8/6q1/8/4K2N w - - 0 1");
  EXPECT_EQ(e->PieceSquare[White][King][60], 0);  // e1 in the middlegame table
  // The knight takes the queen inside the search: Black's 800 would call for the endgame's
  // table, but the evaluation goes on scoring White's king from the root's.
  e->GenerateMoves();
  bool captured = false;
  for (int i = e->ListStart[e->Ply]; i < e->ListEnd[e->Ply] && !captured; ++i)
    if (ToLongAlgebraic(e->MoveList.Move[i]) == "h1g3") captured = e->MakeMove(e->MoveList.Move[i]);
  ASSERT_TRUE(captured);
  EXPECT_EQ(e->PieceSquare[White][King][60], 0) << "the table was chosen again inside the search";
  const int insideTheSearch = e->Evaluate();  // for Black, to move
  e->PrepareEvaluation();
  EXPECT_EQ(e->PieceSquare[White][King][60], -5) << "a new root chooses again";
  // Only White's king changed tables (Black's stays in the endgame's, against a knight): e1
  // scores 0 in the middlegame table and -5 in the endgame's.
  EXPECT_EQ(e->Evaluate(), insideTheSearch + 5);
}

}  // namespace
}  // namespace engine
