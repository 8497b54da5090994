// Legality of single moves: piece movement, blocking, pawns, en passant, castling, king safety
// and the king-less boards, each as one row of a table over a position set up by hand.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/rules.h"
#include "game_recorder.h"

namespace {

// Puts two kinds of question to the rules: whether one given move is legal, and whether the side
// to move has a legal move at all. Rows flow from the tables kCases and kHasMoveCases through
// ValuesIn into parameterised tests, which build a fresh game, load the row's state and compare
// one answer with the expected bool. The KingAttackedTest cases go a level lower and call the
// king-attack functions on a bare board, without a game. The shared constants must stay above the
// tables that copy them, because objects in one source file are initialised in order of
// definition.
const std::string kStart(InitialPosition);

// Rows fill these fields by position. The last three squares are of one type, so swapping the en
// passant, source or target square still compiles and quietly asks a different question.
struct MoveCase {
  const char* name;
  std::string board;
  bool whiteToMove;
  // The rights the game is told it has, whatever stands on the board. Rows with a missing or
  // hostile corner rook still claim the right, which shows that the right alone is not enough to
  // castle.
  CastleSet rights;
  // The square the enemy pawn skipped, not the one it stands on: for a White pawn on E5 taking a
  // pawn on D5 this is D6, which is also the move's target.
  Square enPassant;
  Square from, to;
  // The expected answer. Many rows come in pairs that differ in one detail, so that a wrong answer
  // points at a single rule.
  bool legal;
};

// Test names and failure messages show the row name, not the bytes of the row.
void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << c.name;
}

// Castling rows vary only the back ranks and, for a check, White's second rank.
std::string CastlingBoard(std::string_view rank8, std::string_view rank1,
                          std::string_view rank2 = "........") {
  // Ranks run from 8 down to 1, so rank1 goes last here although it is the second parameter; rank2
  // comes after it only because a parameter with a default must trail. The four ranks in between
  // stay empty, so a rook on rank 8 sees straight down its file to White's back rank unless rank2
  // blocks it.
  return BoardText(
      {rank8, "........", "........", "........", "........", "........", rank2, rank1});
}

// Used also for rows that have nothing to do with castling, where the rights should make no
// difference to the answer.
const CastleSet kAll = CastleSet::All();
// The Black rook on E8 looks down the E file at the king on E1, with only the knight on E2 between
// them. A knight's move always changes file, so this knight cannot move without exposing its king,
// while the king itself may step aside to D1.
const std::string kPinned = BoardText({"....r..k", "........", "........", "........", "........",
                                       "........", "....N...", "....K..."});

// Some rows hinge on one square. With a Black rook on B8, queen-side castling stays legal, since
// the king crosses only D1 and C1; a rook on D8 forbids it. On H1 the king is still hit by the
// rook on A1, so its old square G1 must count as empty when the line is traced. In the row about
// opening the rank, C4 takes on D3 and clears both C4 and D4, which lets the rook on H4 see the
// king on A4. Ordinals run from 1 to 64, so 65 is the first value past the board.
const MoveCase kCases[] = {
    {"PawnDoubleStep", kStart, true, kAll, None, E2, E4, true},
    {"KnightOverPawns", kStart, true, kAll, None, G1, F3, true},
    {"PawnThreeSquares", kStart, true, kAll, None, E2, E5, false},
    {"KnightOntoOwnPawn", kStart, true, kAll, None, B1, D2, false},
    {"OpponentsPiece", kStart, true, kAll, None, E7, E5, false},
    {"EmptySource", kStart, true, kAll, None, E4, E5, false},
    {"NullMove", kStart, true, kAll, None, E2, E2, false},
    {"FromNone", kStart, true, kAll, None, None, E4, false},
    {"ToNone", kStart, true, kAll, None, E2, None, false},
    {"FromBeyondBoard", kStart, true, kAll, None, static_cast<Square>(65), E4, false},
    {"ToBeyondBoard", kStart, true, kAll, None, E2, static_cast<Square>(200), false},
    {"BlackReplies", kStart, false, kAll, None, E7, E5, true},
    {"PawnBackwards",
     BoardText({"....k...", "........", "........", "........", "....P...", "........", "........",
                "....K..."}),
     true,
     {},
     None,
     E4,
     E3,
     false},
    {"PawnPushOntoPiece",
     BoardText({"....k...", "........", "........", "....p...", "....P...", "........", "........",
                "....K..."}),
     true,
     {},
     None,
     E4,
     E5,
     false},
    {"PawnCapturesDiagonally",
     BoardText({"....k...", "........", "........", "...p.n..", "....P...", "........", "........",
                "....K..."}),
     true,
     {},
     None,
     E4,
     F5,
     true},
    {"PawnDiagonalToEmpty",
     BoardText({"....k...", "........", "........", "........", "....P...", "........", "........",
                "....K..."}),
     true,
     {},
     None,
     E4,
     D5,
     false},
    {"EnPassantOntoEmptySquare",
     BoardText({"....k...", "........", "........", "...pP...", "........", "........", "........",
                "....K..."}),
     true,
     {},
     D6,
     E5,
     D6,
     true},
    {"NoEnPassantWithoutSquare",
     BoardText({"....k...", "........", "........", "...pP...", "........", "........", "........",
                "....K..."}),
     true,
     {},
     None,
     E5,
     D6,
     false},
    {"BlackEnPassant",
     BoardText({"....k...", "........", "........", "........", "...Pp...", "........", "........",
                "....K..."}),
     false,
     {},
     D3,
     E4,
     D3,
     true},
    {"DoubleStepMiddleBlocked",
     BoardText({"....k...", "........", "........", "........", "........", "....n...", "....P...",
                "....K..."}),
     true,
     {},
     None,
     E2,
     E4,
     false},
    {"DoubleStepTargetBlocked",
     BoardText({"....k...", "........", "........", "........", "....n...", "........", "....P...",
                "....K..."}),
     true,
     {},
     None,
     E2,
     E4,
     false},
    {"BlackDoubleStep",
     BoardText({"....k...", "...p....", "........", "........", "........", "........", "........",
                "....K..."}),
     false,
     {},
     None,
     D7,
     D5,
     true},
    {"DoubleStepOnlyFromHomeRank",
     BoardText({"....k...", "........", "........", "........", "........", "....P...", "........",
                "....K..."}),
     true,
     {},
     None,
     E3,
     E5,
     false},
    {"BishopBlockedByOwnPiece",
     BoardText({"....k...", "........", "........", "........", "........", "....N...", "........",
                "..B.K..."}),
     true,
     {},
     None,
     C1,
     H6,
     false},
    {"BishopBlockedByEnemyPiece",
     BoardText({"....k...", "........", "........", "........", "........", "....n...", "........",
                "..B.K..."}),
     true,
     {},
     None,
     C1,
     H6,
     false},
    {"BishopCapturesBlocker",
     BoardText({"....k...", "........", "........", "........", "........", "....n...", "........",
                "..B.K..."}),
     true,
     {},
     None,
     C1,
     E3,
     true},
    {"BishopOpenDiagonal",
     BoardText({"....k...", "p.......", "........", "........", "........", "........", "........",
                "..B.K..."}),
     true,
     {},
     None,
     C1,
     H6,
     true},
    {"BishopDoesNotWrapRound",
     BoardText({"....k...", "........", "........", "........", "........", "........", "........",
                "....K..B"}),
     true,
     {},
     None,
     H1,
     A1,
     false},
    {"RookAlongFile",
     BoardText({"....k...", "........", "........", "........", "........", "........", "........",
                "R...K..."}),
     true,
     {},
     None,
     A1,
     A8,
     true},
    {"RookNotDiagonal",
     BoardText({"....k...", "........", "........", "........", "........", "........", "........",
                "R...K..."}),
     true,
     {},
     None,
     A1,
     B2,
     false},
    {"RookDoesNotWrapToNextRank",
     BoardText({"....k...", "........", "........", "........", "........", "........", ".......R",
                "....K..."}),
     true,
     {},
     None,
     H2,
     A3,
     false},
    {"QueenAsBishop",
     BoardText({"....k...", "........", "........", "........", "........", "........", "........",
                "...QK..."}),
     true,
     {},
     None,
     D1,
     H5,
     true},
    {"QueenNotAsKnight",
     BoardText({"....k...", "........", "........", "........", "........", "........", "........",
                "...QK..."}),
     true,
     {},
     None,
     D1,
     E3,
     false},
    {"KnightDoesNotWrap",
     BoardText({"....k...", "........", "........", "........", "........", "........", "........",
                "....K..N"}),
     true,
     {},
     None,
     H1,
     B2,
     false},
    {"CastleKingSide", CastlingBoard("r...k..r", "R...K..R"), true, kAll, None, E1, G1, true},
    {"CastleQueenSide", CastlingBoard("r...k..r", "R...K..R"), true, kAll, None, E1, C1, true},
    {"CastleF1Occupied", CastlingBoard("r...k..r", "R...KB.R"), true, kAll, None, E1, G1, false},
    {"CastleG1Occupied", CastlingBoard("r...k..r", "R...K.NR"), true, kAll, None, E1, G1, false},
    {"CastleEnemyOnG1", CastlingBoard("r...k..r", "R...K.nR"), true, kAll, None, E1, G1, false},
    {"CastleWithoutRook", CastlingBoard("r...k..r", "R...K..."), true, kAll, None, E1, G1, false},
    {"CastleWithEnemyRookInCorner", CastlingBoard("r...k..r", "R...K..r"), true, kAll, None, E1, G1,
     false},
    {"CastleWithoutRight",
     CastlingBoard("r...k..r", "R...K..R"),
     true,
     {WhiteQueenSide},
     None,
     E1,
     G1,
     false},
    {"CastleOutOfCheck", CastlingBoard("r...k..r", "R...K..R", "...p...."), true, kAll, None, E1,
     G1, false},
    {"CastleThroughAttackedF1", CastlingBoard("r...kr..", "R...K..R"), true, kAll, None, E1, G1,
     false},
    {"CastleIntoAttackedG1", CastlingBoard("r...k.r.", "R...K..R"), true, kAll, None, E1, G1,
     false},
    {"CastleQueenSideB1Attacked", CastlingBoard("rr..k...", "R...K..R"), true, kAll, None, E1, C1,
     true},
    {"CastleQueenSideD1Attacked", CastlingBoard("r..rk...", "R...K..R"), true, kAll, None, E1, C1,
     false},
    {"CastleQueenSideB1Occupied", CastlingBoard("r...k..r", "RN..K..R"), true, kAll, None, E1, C1,
     false},
    {"BlackCastleKingSide", CastlingBoard("r...k..r", "R...K..R"), false, kAll, None, E8, G8, true},
    {"BlackCastleQueenSide", CastlingBoard("r...k..r", "R...K..R"), false, kAll, None, E8, C8,
     true},
    {"BlackCastleThroughAttackedD8", CastlingBoard("r...k..r", "R..RK..."), false, kAll, None, E8,
     C8, false},
    {"BlackCastleWithoutRight",
     CastlingBoard("r...k..r", "R...K..R"),
     false,
     {WhiteKingSide, WhiteQueenSide, BlackQueenSide},
     None,
     E8,
     G8,
     false},
    {"KingTwoSquaresElsewhere", CastlingBoard("r...k..r", "R..K...R"), true, kAll, None, D1, F1,
     false},
    {"PinnedKnightLeavesFile", kPinned, true, {}, None, E2, C3, false},
    {"KingLeavesPinAlone", kPinned, true, {}, None, E1, D1, true},
    {"KingNextToEnemyKing",
     BoardText({"........", "........", "........", "....k...", "........", "....K...", "........",
                "........"}),
     true,
     {},
     None,
     E3,
     E4,
     false},
    {"KingCapturesUnguardedPiece",
     BoardText({"....k...", "........", "........", "........", "........", "........", "....r...",
                "....K..."}),
     true,
     {},
     None,
     E1,
     E2,
     true},
    {"KingCapturesGuardedPiece",
     BoardText({"....k...", "....r...", "........", "........", "........", "........", "....r...",
                "....K..."}),
     true,
     {},
     None,
     E1,
     E2,
     false},
    {"KingRetreatsAlongCheckingRank",
     BoardText({"....k...", "........", "........", "........", "........", "........", "........",
                "r.....K."}),
     true,
     {},
     None,
     G1,
     H1,
     false},
    {"KingStepsOffCheckingRank",
     BoardText({"....k...", "........", "........", "........", "........", "........", "........",
                "r.....K."}),
     true,
     {},
     None,
     G1,
     G2,
     true},
    {"BlackPawnGivesCheckDiagonally",
     BoardText({"....k...", "........", "........", "........", "........", "...p....", "........",
                "....K..."}),
     true,
     {},
     None,
     E1,
     E2,
     false},
    {"NoBlackKingRefusesBlack",
     BoardText({"........", "....p...", "........", "........", "........", "........", "........",
                "....K..."}),
     false,
     {},
     None,
     E7,
     E6,
     false},
    {"NoWhiteKingAllowsWhite",
     BoardText({"....k...", "........", "........", "........", "........", "........", "....P...",
                "........"}),
     true,
     {},
     None,
     E2,
     E3,
     true},
    // En passant takes the passed pawn off before king safety is judged.
    {"EnPassantTakesThePawnThatGivesCheck",
     BoardText({".K......", "........", "........", ".....k..", "......Pp", "........", "........",
                "........"}),
     false,
     {},
     G3,
     H4,
     G3,
     true},
    {"EnPassantMayNotOpenTheRankToTheKing",
     BoardText({"........", "........", "........", "........", "k.pP...R", "........", "........",
                ".......K"}),
     false,
     {},
     D3,
     C4,
     D3,
     false},
    {"EnPassantMayNotOpenADiagonalToTheKing",
     BoardText({"........", "........", "..K.....", "..Pp....", "....q...", "........", "........",
                "..k....."}),
     true,
     {},
     D6,
     C5,
     D6,
     false},
    {"EnPassantIsTheOnlyWayOutOfCheck",
     BoardText({"........", "........", "k.......", ".....PpP", ".......K", "........", "......q.",
                "........"}),
     true,
     {},
     G6,
     F5,
     G6,
     true},
};

// Empty on purpose: TestWithParam supplies the row, and each test body builds its own game, so no
// state passes from one row to the next.
class RulesMoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(RulesMoveTest, IsLegalMove) {
  const MoveCase& c = GetParam();
  RecordingGame game;
  // Legality depends on the side to move, the rights and the en passant square as well as the
  // board, so the whole state is loaded before the question is asked.
  game.SetUp(c.board, c.whiteToMove, c.rights, c.enPassant);
  // Both squares go in unchecked, including None and values beyond the board; such input has to be
  // answered with false.
  EXPECT_EQ(game.IsLegalMove(c.from, c.to), c.legal);
  EXPECT_EQ(game.Position(), c.board) << "a legality test must not change the board";
}

// The first argument becomes the prefix of the test names, giving for example
// Table/RulesMoveTest.IsLegalMove/PawnDoubleStep, which can be used in a test filter.
INSTANTIATE_TEST_SUITE_P(Table, RulesMoveTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<MoveCase>& info) {
                           // Replaces the default running number. GoogleTest accepts only letters,
                           // digits and underscores here and requires names to be unique within
                           // the suite, so a new row needs a name of its own without spaces or
                           // hyphens.
                           return std::string(info.param.name);
                         });

// The two squares describe a move to be imagined, not one already made: the queen still stands on
// E2 in the array when E4 is tried after E3, so the calls do not build on each other.
TEST(KingAttackedTest, BoardsWithoutKingsAnswerAsTheHouseRulesSay) {
  PositionSnapshot pos;
  pos.Board.fill(' ');
  // Squares take cells 1 to 64, so these two lie just outside the board. They get a value that is
  // neither a blank nor a piece letter, undoing what the fill above put there.
  pos.Board[0] = pos.Board[65] = '\0';
  pos.Board[E2] = 'Q';
  // No Black king reads as attacked, no White king as safe, whatever the move.
  EXPECT_TRUE(BlackKingAttacked(pos.Board, E2, E3));
  // The two functions answer a missing king in opposite ways, so they cannot be treated as mirror
  // images of each other.
  EXPECT_FALSE(WhiteKingAttacked(pos.Board, E2, E3));
  pos.Board[A8] = 'k';
  // With a king on A8 the answer now depends on the move: from E3 the queen's diagonal runs D4,
  // C5, B6, A7 and misses A8, whereas from E4 it runs D5, C6, B7, A8.
  EXPECT_FALSE(BlackKingAttacked(pos.Board, E2, E3));
  EXPECT_TRUE(BlackKingAttacked(pos.Board, E2, E4)) << "queen on E4 sees A8 along the diagonal";
}

// Covers both ways two kings can come to touch, by our king's move and by the enemy's, since the
// attack test takes a move of either side.
TEST(KingAttackedTest, EnemyKingAttacksOnlyFromNextSquare) {
  PositionSnapshot pos;
  pos.Board.fill(' ');
  pos.Board[0] = pos.Board[65] = '\0';
  pos.Board[E1] = 'K';
  pos.Board[E3] = 'k';
  // Equal source and target ask about the position as it stands: the kings on E1 and E3 are two
  // ranks apart, so neither reaches the other.
  EXPECT_FALSE(WhiteKingAttacked(pos.Board, E1, E1));
  EXPECT_TRUE(WhiteKingAttacked(pos.Board, E1, E2));
  EXPECT_TRUE(WhiteKingAttacked(pos.Board, E3, E2)) << "the enemy king moved next to ours";
}

// Unlike MoveCase it has no castling rights and no move: the test clears the rights and asks only
// whether some move exists.
struct HasMoveCase {
  const char* name;
  std::string board;
  bool whiteToMove;
  // False covers checkmate and stalemate alike; the question does not tell them apart.
  bool hasMove;
  // Last and with a default, so that rows without an en passant chance can leave it out.
  Square enPassant = None;
};

// Test names and failure messages show the row name, not the bytes of the row.
void PrintTo(const HasMoveCase& c, std::ostream* os) {
  *os << c.name;
}

// Two rows depend on en passant being searched too. With the White king on H4 in check from the
// pawn on G5, the queen on G2 covers G3, G4, H3 and G5, so only a pawn capture on G6 helps. In the
// last row the Black king on A4 has no free square and the pawn on B4 is blocked by the knight;
// taking on C3 would remove C4 as well and open the rank to the rook on H4, so nothing is left.
const HasMoveCase kHasMoveCases[] = {
    {"Start", kStart, true, true},
    {"BackRankMate",
     BoardText({"......k.", ".....ppp", "........", "........", "........", "........", "........",
                "...R...K"}),
     true, true},
    {"Mated",
     BoardText({"...R..k.", ".....ppp", "........", "........", "........", "........", "........",
                ".......K"}),
     false, false},
    {"Stalemated",
     BoardText({"k.......", "..Q.....", ".K......", "........", "........", "........", "........",
                "........"}),
     false, false},
    {"OnlyAPinnedPieceAndABlockedKing",
     BoardText({"k.......", "........", ".K......", "........", "........", "........", "r.......",
                "R......."}),
     false, true},
    {"CheckAnsweredOnlyByEnPassant",
     BoardText({"........", "........", "k.......", ".....PpP", ".......K", "........", "......q.",
                "........"}),
     true, true, G6},
    {"StalematedAsEnPassantWouldExposeTheKing",
     BoardText({".......K", "........", "........", "........", "kpP....R", ".N......", "........",
                "..BB...."}),
     false, false, C3},
};

class HasLegalMoveTest : public testing::TestWithParam<HasMoveCase> {};

TEST_P(HasLegalMoveTest, HasLegalMove) {
  const HasMoveCase& c = GetParam();
  ChessGame game;
  game.SetPosition(c.board);
  game.SetWhiteToMove(c.whiteToMove);
  // With no rights set, castling cannot count as an available move, and the answer rests on
  // ordinary moves and en passant.
  game.SetCastlingAllowed({});
  // Must be passed on for the rows where the en passant capture decides the answer; without it the
  // check on H4 would read as mate.
  game.SetEnPassant(c.enPassant);
  EXPECT_EQ(game.HasLegalMove(), c.hasMove);
}

// The prefix Table can be used again because the suite name differs from that of the table of
// single moves.
INSTANTIATE_TEST_SUITE_P(Table, HasLegalMoveTest, testing::ValuesIn(kHasMoveCases),
                         [](const testing::TestParamInfo<HasMoveCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
