// The engine position: generation order and flags, promotions, castling refusals, en passant,
// castling rights, positions that never arise in play, host helpers and perft.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/geometry.h"
#include "game/rules.h"
#include "game/san.h"
#include "engine_fixture.h"
#include "uci/fen.h"

namespace engine {
namespace {

// An engine on a position a host may set but FEN validation might refuse: 64 letters from a8.
std::unique_ptr<ChessEngine> EngineOnBoard(std::string_view cells, bool whiteToMove,
                                           std::uint8_t castling = 0, Square ep = None) {
  // Built by hand rather than through ParseFen, so boards with no king or with pawns on the end
  // ranks can reach ReadBoard.
  PositionSnapshot snapshot;
  snapshot.Board.fill(' ');
  snapshot.Board[kBoardCells - 1] = '\0';
  // The snapshot's squares start at 1 while the letters start at 0, so the letter for a8 goes to
  // Board[1] and the one for h1 to Board[64]. Letters left off the end stay blank from the fill
  // above.
  for (std::size_t i = 0; i < cells.size(); ++i) snapshot.Board[i + 1] = cells[i];
  snapshot.WhiteToMove = whiteToMove;
  // The bits are 1 and 2 for White's king and queen side, 4 and 8 for Black's. They are taken as
  // given, even when no king or rook stands at home.
  snapshot.CastlingAllowed = CastleSet::FromBits(castling);
  snapshot.EnPassant = ep;
  auto e = std::make_unique<ChessEngine>();
  e->ReadBoard(snapshot);
  return e;
}

// Fills the current ply's list and returns it as text in generation order. The moves are not yet
// tested for legality: one that leaves the king in check, or a castling through pieces, is still
// in the result and is refused later by MakeMove.
std::vector<std::string> Generated(ChessEngine& e) {
  e.GenerateMoves();
  std::vector<std::string> moves;
  for (int i = e.ListStart[e.Ply]; i < e.ListEnd[e.Ply]; ++i)
    moves.push_back(ToLongAlgebraic(e.MoveList.Move[i]));
  return moves;
}

// A copy of one list entry, joining the move and the score that the engine's list keeps in two
// parallel arrays, so it stays usable after the list is rewritten.
struct Entry {
  EngineMove Move;
  std::int32_t Score = 0;
};

// The generated entry of a move in the current ply's list, if there is one.
std::optional<Entry> Find(ChessEngine& e, std::string_view text) {
  // Reads the list of the ply the engine is at now and generates nothing itself, so GenerateMoves
  // must run first. After a successful MakeMove the ply is a different one, and so is the list
  // searched here.
  for (int i = e.ListStart[e.Ply]; i < e.ListEnd[e.Ply]; ++i)
    if (ToLongAlgebraic(e.MoveList.Move[i]) == text)
      return Entry{e.MoveList.Move[i], e.MoveList.Score[i]};
  // Tests that use the result with -> at once rely on the move having been generated; those where
  // its presence is in question assert on it first.
  return std::nullopt;
}

constexpr std::string_view kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// The order is by origin square from a2 towards h1, a pawn's single step before its double step,
// with castling last. Both castlings are listed although pieces stand between king and rook.
TEST(EngineGeneration, InitialPositionInTableOrderWithCastlingRefusedLater) {
  auto e = EngineAt(kStart);
  const std::vector<std::string> expected = {
      "a2a3", "a2a4", "b2b3", "b2b4", "c2c3", "c2c4", "d2d3", "d2d4", "e2e3", "e2e4", "f2f3",
      "f2f4", "g2g3", "g2g4", "h2h3", "h2h4", "b1a3", "b1c3", "g1f3", "g1h3", "e1g1", "e1c1"};
  EXPECT_EQ(Generated(*e), expected);
  EXPECT_EQ(Find(*e, "e2e4")->Move.Flags, PawnMove | DoublePush);
  EXPECT_EQ(Find(*e, "e1g1")->Move.Flags, Castling);
  // 22 generated moves less the two castlings, which are refused because f1 and g1, and b1 to d1,
  // are occupied.
  EXPECT_EQ(e->LegalMoves().size(), 20u);
}

TEST(EngineGeneration, PromotionsComeInKnightToQueenOrderOnlyOnTheLastRank) {
  // a7 takes b8, then steps to a8; b6 to b7 is an ordinary pawn step.
  auto e = EngineOnBoard(
      " n  k   "
      "P       "
      " P      "
      "        "
      "        "
      "        "
      "        "
      "       K",
      true);
  // The pawn on a7 is square 8 and the one on b6 is square 17, so the eight promotions fill the
  // first eight entries of the list.
  e->GenerateMoves();
  const char* order[] = {"a7b8n", "a7b8b", "a7b8r", "a7b8q", "a7a8n", "a7a8b", "a7a8r", "a7a8q"};
  for (int k = 0; k < 8; ++k) {
    const Entry m{e->MoveList.Move[k], e->MoveList.Score[k]};
    EXPECT_EQ(ToLongAlgebraic(m.Move), order[k]);
    // The first four entries take the knight on b8 and the last four step to a8, so the Capture
    // flag is expected for k below 4 alone.
    EXPECT_EQ(m.Move.Flags, (k < 4 ? Capture : 0) | PawnMove | Promotion);
    // A promotion is scored by the new piece and not by what it takes: a7b8q and a7a8q have the
    // same score.
    EXPECT_EQ(m.Score, 1000000 + 10 * m.Move.Promote);
  }
  ASSERT_TRUE(Find(*e, "b6b7"));
  EXPECT_EQ(Find(*e, "b6b7")->Move.Flags, PawnMove);

  // The same for Black, whose pawns promote towards higher square numbers: g2 can take the rook on
  // h1 or step to g1.
  auto black = EngineAt("4k3/8/8/8/8/8/6p1/4K2R b - - 0 1");
  EXPECT_FALSE(Find(*black, "g2h1q"));  // nothing generated yet
  black->GenerateMoves();
  EXPECT_EQ(Find(*black, "g2h1q")->Move.Flags, Capture | PawnMove | Promotion);
  EXPECT_EQ(Find(*black, "g2g1n")->Move.Flags, PawnMove | Promotion);
}

// A capture scores 1000000 plus ten times the victim less the attacker. Both captures of the d5
// queen share the victim term, so the pawn's comes out ahead of the queen's by Queen - Pawn.
TEST(EngineGeneration, CaptureScoresPreferValuableVictimsAndCheapAttackers) {
  auto e = EngineAt("4k3/8/8/3q4/4P3/8/8/3QK3 w - - 0 1");
  e->GenerateMoves();
  EXPECT_EQ(Find(*e, "e4d5")->Score, 1000000 + 10 * Queen - Pawn);
  EXPECT_EQ(Find(*e, "d1d5")->Score, 1000000 + 10 * Queen - Queen);
  auto ep = EngineAt("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
  ep->GenerateMoves();
  EXPECT_EQ(Find(*ep, "e5d6")->Score, 1000060);
  EXPECT_EQ(Find(*ep, "e5d6")->Move.Flags, Capture | PawnMove | EnPassantCapture);
}

// White holds the queen-side right with b1 to d1 empty, and e5e6 is open, so the expected list
// also shows that castling and plain pawn steps are left out. Promotions by a simple step are
// kept, and en passant comes after the ordinary captures.
TEST(EngineGeneration, CapturesOnlyListsCapturesPromotionsAndEnPassant) {
  auto e = EngineAt("4k3/1P6/8/3pP3/8/2n5/3P4/R3K3 w Q d6 0 1");
  e->GenerateCaptures();
  std::vector<std::string> moves;
  for (int i = e->ListStart[0]; i < e->ListEnd[0]; ++i)
    moves.push_back(ToLongAlgebraic(e->MoveList.Move[i]));
  EXPECT_EQ(moves, (std::vector<std::string>{"b7b8n", "b7b8b", "b7b8r", "b7b8q", "d2c3", "e5d6"}));
}

// One castling attempt: Allowed is the answer expected from MakeMove, not whether the move is
// generated, which is required in each case. Name becomes part of the test's name, so it must be
// letters, digits or underscores.
struct CastlingCase {
  const char* Name;
  const char* Fen;
  const char* Move;
  bool Allowed;
};

class Castling : public testing::TestWithParam<CastlingCase> {};

// Generation and judgement are tested apart: the move has to be in the list even when it is
// illegal, and MakeMove then decides. Either way the board, the ply and the rights must end as
// they began.
TEST_P(Castling, IsGeneratedFromTheRightsAndJudgedByMakeMove) {
  const CastlingCase& c = GetParam();
  auto e = EngineAt(c.Fen);
  const PositionSnapshot before = e->Snapshot();
  e->GenerateMoves();
  const std::optional<Entry> m = Find(*e, c.Move);
  ASSERT_TRUE(m) << "castling is generated from the rights alone";
  EXPECT_EQ(e->MakeMove(m->Move), c.Allowed);
  // A refused move leaves nothing to take back, so UnmakeMove may follow only a MakeMove that
  // returned true.
  if (c.Allowed) e->UnmakeMove();
  EXPECT_EQ(e->Ply, 0);
  EXPECT_EQ(e->Snapshot().Board, before.Board);
  EXPECT_EQ(e->CastleRights, before.CastlingAllowed.Bits());
}

// The queen-side cases separate two conditions. The king passes e1, d1 and c1, so an attack on d1
// forbids castling, while b1 is crossed by the rook alone: it must be empty but may be attacked,
// as by the rook on b8.
INSTANTIATE_TEST_SUITE_P(
    Cases, Castling,
    testing::Values(
        CastlingCase{"KingSide", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", true},
        CastlingCase{"PieceOnF1", "4k3/8/8/8/8/8/8/R3KB1R w KQ - 0 1", "e1g1", false},
        CastlingCase{"F1Attacked", "4kr2/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", false},
        CastlingCase{"G1Attacked", "4k1r1/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", false},
        CastlingCase{"InCheck", "4r1k1/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", false},
        CastlingCase{"QueenSide", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", true},
        CastlingCase{"B1AttackedIsAllowed", "1r2k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", true},
        CastlingCase{"B1Occupied", "4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1", "e1c1", false},
        CastlingCase{"D1Attacked", "3rk3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", false},
        CastlingCase{"BlackKingSide", "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", "e8g8", true},
        CastlingCase{"BlackD8Attacked", "r3k2r/8/8/8/8/8/8/3RK3 b kq - 0 1", "e8c8", false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(EngineMakeMove, CastlingMovesTheRookAndUnmakeRestoresIt) {
  auto e = EngineAt("r3k2r/8/8/8/8/8/8/R3K2R b kq - 0 1");
  e->GenerateMoves();
  ASSERT_TRUE(e->MakeMove(Find(*e, "e8c8")->Move));
  const PositionSnapshot after = e->Snapshot();
  // Board[1] is a8, so eight cells from there are the eighth rank: the king has gone to c8 and the
  // a8 rook to d8, with the h8 rook left in place.
  EXPECT_EQ(std::string_view(&after.Board[1], 8), "  kr   r");
  EXPECT_EQ(e->CastleRights, 0);
  e->UnmakeMove();
  EXPECT_EQ(std::string_view(&e->Snapshot().Board[1], 8), "r   k  r");
  // 12 is 4 + 8, both of Black's rights. They cannot be worked out from the board, so unmaking has
  // to bring back the earlier value.
  EXPECT_EQ(e->CastleRights, 12);
}

// The engine keeps castling in tables of its own (the rights mask per square, the rook squares
// and the squares checked in MakeMove); the game's castling table is the reference they must
// match. For each castling: the rights every square takes away, the board after it, and the
// refusal when any square that must be empty is occupied or any square that must be safe is
// attacked.
TEST(EngineCastling, TablesAgreeWithTheGamesCastling) {
  for (int sq = 0; sq < 64; ++sq) {
    const Square s = static_cast<Square>(sq + 1);
    // Passing s as both origin and destination leaves out just the rights that touching s takes
    // away, which is what the engine's mask for that square must hold.
    EXPECT_EQ(CastleMask[sq], RightsAfterMove(CastleSet::All(), s, s).Bits()) << SquareText(s);
  }
  // Looks for the king's two-square move among the legal moves. The reference table counts squares
  // from 1 and the engine from 0, hence the subtractions. With the king on its home square such a
  // move can only be castling.
  const auto engineAllows = [](const PositionSnapshot& pos, const CastlingRook& c) {
    auto e = std::make_unique<ChessEngine>();
    e->ReadBoard(pos);
    for (const EngineMove m : e->LegalMoves())
      if (m.From == c.kingFrom - 1 && m.To == c.kingTo - 1) return true;
    return false;
  };
  // All four rights are held and both back ranks are clear between king and rooks. Each check
  // below copies this position and changes one thing.
  const PositionSnapshot open = EngineAt("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1")->Snapshot();
  for (const CastlingRook& c : kCastlingRooks) {
    const bool white = c.king == 'K';
    PositionSnapshot pos = open;
    pos.WhiteToMove = white;
    const std::string name = SquareText(c.kingFrom) + SquareText(c.kingTo);
    // Castling has to work here first; otherwise the refusals further down could pass for some
    // unrelated reason.
    ASSERT_TRUE(IsLegalByRules(pos, c.kingFrom, c.kingTo)) << name;
    ASSERT_TRUE(engineAllows(pos, c)) << name;
    auto e = EngineAt(ToFen(pos));
    // The move is given with no flags, as a host would give it, so PlayMove itself has to
    // recognise it as castling and bring the rook along. The whole snapshot is then compared with
    // the game's own result.
    ASSERT_TRUE(e->PlayMove({static_cast<std::uint8_t>(c.kingFrom - 1),
                             static_cast<std::uint8_t>(c.kingTo - 1), 0, 0}));
    EXPECT_EQ(e->Snapshot(), AfterMove(pos, {c.kingFrom, c.kingTo, 0})) << name;

    for (const Square s : c.mustBeEmpty) {
      // King-side castling has fewer squares to keep empty than queen-side, and None fills the
      // unused places.
      if (s == None) continue;
      PositionSnapshot blocked = pos;
      // A knight of the castling side blocks the square without attacking it, so the refusal can
      // come only from the square being occupied.
      blocked.Board[s] = white ? 'N' : 'n';
      EXPECT_FALSE(IsLegalByRules(blocked, c.kingFrom, c.kingTo)) << name << SquareText(s);
      EXPECT_FALSE(engineAllows(blocked, c)) << name << " with " << SquareText(s) << " occupied";
    }
    for (const Square s : c.mustBeSafe) {
      // An enemy rook in the middle of the board attacks the square down its file.
      PositionSnapshot attacked = pos;
      attacked.Board[SquareAt(SquareFile(s), white ? 4 : 5)] = white ? 'r' : 'R';
      EXPECT_FALSE(IsLegalByRules(attacked, c.kingFrom, c.kingTo)) << name << SquareText(s);
      EXPECT_FALSE(engineAllows(attacked, c)) << name << " with " << SquareText(s) << " attacked";
    }
  }
}

// The capturing pawn lands on e3 (44) while its victim stands on e4 (36). Making the move must
// therefore clear a square other than the destination, and unmaking must put the pawn back there.
TEST(EngineMakeMove, EnPassantCaptureAndUnmake) {
  auto e = EngineAt("4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1");
  const PositionSnapshot before = e->Snapshot();
  e->GenerateMoves();
  const std::optional<Entry> ep = Find(*e, "d4e3");
  ASSERT_TRUE(ep);
  ASSERT_TRUE(e->MakeMove(ep->Move));
  EXPECT_EQ(e->Piece[36], Empty) << "the pawn passed over is taken";
  EXPECT_EQ(e->Piece[44], Pawn);
  EXPECT_EQ(e->EnPassantTarget, -1);
  e->UnmakeMove();
  EXPECT_EQ(e->Snapshot().Board, before.Board);
  EXPECT_EQ(e->EnPassantTarget, 44);
}

// The target is the square between the two ends of the step: 52 and 36 give 44 (e3), 11 and 27
// give 19 (d6). It is set even when no enemy pawn could capture there, and the moves are passed
// without the DoublePush flag.
TEST(EngineMakeMove, DoubleStepSetsThePassedSquare) {
  auto e = EngineAt(kStart);
  EXPECT_TRUE(e->PlayMove({52, 36, 0, 0}));  // e2e4
  EXPECT_EQ(e->EnPassantTarget, 44);
  EXPECT_TRUE(e->PlayMove({11, 27, 0, 0}));  // d7d5
  EXPECT_EQ(e->EnPassantTarget, 19);
}

// Rights go by the squares a move touches at either end. The rook move a1a8 leaves a1 (2) and
// takes on a8 (8), so 15 becomes 5; h8h1 likewise loses 4 and 1 and leaves 10.
TEST(EngineMakeMove, KingAndRookMovesAndCornerCapturesRemoveRights) {
  struct Row {
    const char* Fen;
    const char* Move;
    int Rights;
  } rows[] = {
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1f1", 12},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "h1h2", 14},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "a1a8", 5},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "h8h1", 10},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8d8", 3},
  };
  for (const Row& row : rows) {
    auto e = EngineAt(row.Fen);
    e->GenerateMoves();
    const std::optional<Entry> m = Find(*e, row.Move);
    ASSERT_TRUE(m) << row.Move;
    ASSERT_TRUE(e->MakeMove(m->Move)) << row.Move;
    EXPECT_EQ(e->CastleRights, row.Rights) << row.Fen << " " << row.Move;
  }
}

// Moving the bishop to d3 opens the e-file from the rook on e7 to the king on e1. The move is
// generated all the same, and the refusal must leave the ply at 0 with no UnmakeMove needed.
TEST(EngineMakeMove, IllegalMoveIsRefusedWithThePositionUnchanged) {
  auto e = EngineAt("4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1");
  const PositionSnapshot before = e->Snapshot();
  e->GenerateMoves();
  EXPECT_FALSE(e->MakeMove(Find(*e, "e2d3")->Move)) << "the bishop is pinned";
  EXPECT_EQ(e->Ply, 0);
  EXPECT_EQ(e->Snapshot().Board, before.Board);
}

TEST(EngineUnusualPositions, ASideWithoutAKingIsNeverInCheck) {
  auto e = EngineAt("4k3/8/8/8/8/8/3r4/8 w - - 0 1");
  EXPECT_FALSE(e->InCheck(White));
  auto kingless = EngineOnBoard(
      "    k   "
      "        "
      "        "
      "        "
      "        "
      "        "
      "   r    "
      "R       ",
      true);
  const std::size_t pseudo = Generated(*kingless).size();
  // With no White king to expose and no castling rights, nothing generated can be refused, so the
  // legal count equals the generated one.
  EXPECT_EQ(kingless->LegalMoves().size(), pseudo);
}

// One step forward from a8 would be square -8 for White, and from a1 square 64 for Black, both
// outside the board. These pawns are the only pieces on the a-file, so any move starting with 'a'
// would be theirs.
TEST(EngineUnusualPositions, PawnOnItsLastRankHasNoMove) {
  auto e = EngineOnBoard(
      "P   k   "
      "        "
      "        "
      "        "
      "        "
      "        "
      "        "
      "p   K   ",
      true);
  for (const std::string& m : Generated(*e)) EXPECT_NE(m[0], 'a') << m;
  // The generator is turned to the other side by hand. Both fields have to change together so that
  // they stay opposites.
  e->SideToMove = Black;
  e->OtherSide = White;
  for (const std::string& m : Generated(*e)) EXPECT_NE(m[0], 'a') << m;
}

TEST(EngineUnusualPositions, CastlingRightsWithoutKingOrRookAtHomeGiveNoCastling) {
  // White's king is on d1, Black's rook left h8; all four rights are still claimed.
  auto e = EngineOnBoard(
      "r   k  n"
      "        "
      "        "
      "        "
      "        "
      "        "
      "        "
      "R  K   R",
      true, 15);
  // White's king stands on d1, so a move starting from e1 could come only from the claimed rights.
  for (const std::string& m : Generated(*e)) EXPECT_NE(m.substr(0, 2), "e1") << m;
  e->SideToMove = Black;
  e->OtherSide = White;
  const std::vector<std::string> black = Generated(*e);
  // Black's king is at home, so each side is judged by its own rook: h8 holds a knight and gives
  // no castling, while a8 still has its rook and does.
  EXPECT_EQ(std::count(black.begin(), black.end(), "e8g8"), 0);
  EXPECT_EQ(std::count(black.begin(), black.end(), "e8c8"), 1);
}

TEST(EngineUnusualPositions, EnPassantSquareWithoutAPassedPawnGivesNoCapture) {
  // E6 is a square the d5 pawn attacks, but with no black pawn on e5 to take. The corners test the
  // edges: stepping back from A1 or H1 to find a capturing pawn leads past the last square.
  const Square squares[] = {E6, A1, H1, H8, A8};
  for (Square ep : squares) {
    auto e = EngineOnBoard(
        "    k   "
        "        "
        "        "
        "   P    "
        "        "
        "        "
        "P      P"
        "    K   ",
        true, 0, ep);
    for (const std::string& m : Generated(*e)) EXPECT_NE(m, "d5e6") << int(ep);
    EXPECT_EQ(e->Perft(3), e->Perft(3));  // searched without reading outside the board
  }
}

TEST(EngineUnusualPositions, NonPieceLettersReadAsEmpty) {
  // The odd letters fall on a8, a7 and a1, which are squares 0, 8 and 56. Had any of them been
  // read as a piece, the legal moves would not be just the five steps of the king on e1: d1, f1,
  // d2, e2 and f2.
  auto e = EngineOnBoard("x   k   c       " + std::string(40, ' ') + "Z   K   ", true);
  EXPECT_EQ(e->Color[0], Empty);
  EXPECT_EQ(e->Piece[8], Empty);
  EXPECT_EQ(e->Color[56], Empty);
  EXPECT_EQ(e->LegalMoves().size(), 5u);
}

// The attack test as a scan of every piece of the attacking side, stepping by file and rank.
bool AttackedByScan(const ChessEngine& e, int square, int bySide) {
  // Works from the attackers to the square, the reverse of the engine's own test, so that a
  // mistake in one is unlikely to be repeated in the other.
  static constexpr int kKnight[8][2] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                        {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
  // The four straight directions come first and the four diagonals after them. The choice of first
  // and last below depends on this order.
  static constexpr int kLines[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                       {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  auto at = [](int file, int row) {
    // Checking file and row separately keeps a step off the h-file from wrapping to the next row.
    // The -1 for off the board cannot equal a real square.
    return file < 0 || file > 7 || row < 0 || row > 7 ? -1 : row * 8 + file;
  };
  for (int i = 0; i < 64; ++i) {
    if (e.Color[i] != bySide) continue;
    const int file = i % 8, row = i / 8;
    const int piece = e.Piece[i];
    if (piece == Pawn) {
      // Row 0 is the eighth rank, so White's pawns attack towards lower rows and Black's towards
      // higher ones.
      const int ahead = bySide == White ? row - 1 : row + 1;
      if (at(file - 1, ahead) == square || at(file + 1, ahead) == square) return true;
    } else if (piece == Knight) {
      for (const auto& d : kKnight)
        if (at(file + d[0], row + d[1]) == square) return true;
    } else {
      // A bishop takes directions 4 to 7 and a rook 0 to 3, while queen and king take all eight.
      const int first = piece == Bishop ? 4 : 0;
      const int last = piece == Rook ? 4 : 8;
      for (int k = first; k < last; ++k) {
        for (int f = file + kLines[k][0], r = row + kLines[k][1]; at(f, r) >= 0;
             f += kLines[k][0], r += kLines[k][1]) {
          // The square is compared before the blocker test, so an occupied square still counts as
          // attacked, whichever side's piece is on it. A king stops after its first step.
          if (at(f, r) == square) return true;
          if (e.Color[at(f, r)] != Empty || piece == King) break;
        }
      }
    }
  }
  return false;
}

// The fixed seed gives the same 300 boards on each run, so a failure can be repeated. The boards
// may have several kings or none and pawns on the end ranks, which is why they are not set up
// through a FEN.
TEST(EngineAttacks, LookingOutwardAgreesWithScanningEveryPiece) {
  std::mt19937 random(20261216);
  const char letters[] = "PNBRQKpnbrqk";
  for (int trial = 0; trial < 300; ++trial) {
    std::string cells(64, ' ');
    // Between 2 and 25 placements. A later one may land on an earlier one, so the board can hold
    // fewer pieces.
    const int pieces = 2 + static_cast<int>(random() % 24);
    for (int k = 0; k < pieces; ++k) cells[random() % 64] = letters[random() % 12];
    auto e = EngineOnBoard(cells, trial % 2 == 0);
    for (int square = 0; square < 64; ++square)
      for (int side : {White, Black})
        ASSERT_EQ(e->IsAttacked(square, side), AttackedByScan(*e, square, side))
            << cells << " square " << square << " side " << side;
  }
}

// Squares are the engine's numbers: 60 is e1, 51 d2, 44 e3 and 52 e2. An accepted move leaves the
// ply at 0, making the new position a root instead of a step inside a search to be unmade.
TEST(EngineHost, PlayMoveAcceptsOnlyLegalMovesAndMakesANewRoot) {
  auto e = EngineAt("4k3/8/8/8/8/8/4r3/4K3 w - - 0 1");
  EXPECT_FALSE(e->PlayMove({60, 51, 0, 0})) << "d2 is attacked";
  EXPECT_FALSE(e->PlayMove({60, 44, 0, 0})) << "no such move";
  EXPECT_TRUE(e->PlayMove({60, 52, 0, 0}));  // takes the rook
  EXPECT_EQ(e->Ply, 0);
  EXPECT_EQ(e->SideToMove, Black);
  auto p = EngineAt("8/P3k3/8/8/8/8/8/4K3 w - - 0 1");
  // Four moves lead from a7 (8) to a8 (0), differing only in the promotion piece, so a request
  // with 0 there matches none of them.
  EXPECT_FALSE(p->PlayMove({8, 0, 0, 0})) << "a promotion names its piece";
  EXPECT_TRUE(p->PlayMove({8, 0, Rook, 0}));
  EXPECT_EQ(p->Piece[0], Rook);
}

TEST(EngineHost, SnapshotRoundTrip) {
  PositionSnapshot in;
  std::string error;
  // The position claims one right for each side, on opposite wings, so rights exchanged between
  // sides or wings would show in the FEN.
  ASSERT_TRUE(
      ParseFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b Kq - 0 1", in, error));
  ChessEngine e;
  e.ReadBoard(in);
  const PositionSnapshot out = e.Snapshot();
  EXPECT_EQ(ToFen(out), ToFen(in));
}

// Divide gives a leaf count for each root move: 48 moves here, whose counts must add up to the
// position's 2039 leaves at depth 2.
TEST(EngineHost, DivideSumsToPerft) {
  auto e = EngineAt("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  std::uint64_t total = 0;
  const auto counts = e->Divide(2);
  for (const auto& [move, count] : counts) total += count;
  EXPECT_EQ(counts.size(), 48u);
  EXPECT_EQ(total, 2039u);
}

// Holds its texts as strings of its own, because the rows read from the table file are gone once
// loading ends.
struct PerftCase {
  std::string Name;
  std::string Fen;
  int Depth = 0;
  std::uint64_t Leaves = 0;
};

// Each row holds name, FEN, depth and leaf count, separated by tabs; empty rows and those starting
// with '#' are skipped. A depth or count that does not start with a number makes the conversion
// throw. A file that cannot be opened yields no cases.
std::vector<PerftCase> LoadPerftCases() {
  std::vector<PerftCase> cases;
  std::ifstream in(BRENVIK_TEST_DATA "/engine-perft-cases.tsv");
  std::string row;
  while (std::getline(in, row)) {
    if (row.empty() || row[0] == '#') continue;
    std::stringstream fields(row);
    PerftCase c;
    std::string depth, leaves;
    std::getline(fields, c.Name, '\t');
    std::getline(fields, c.Fen, '\t');
    std::getline(fields, depth, '\t');
    std::getline(fields, leaves, '\t');
    c.Depth = std::stoi(depth);
    c.Leaves = std::stoull(leaves);
    // The depth is added so that one position can be listed at several depths; test names must be
    // unique within a suite.
    c.Name += "_" + depth;
    cases.push_back(c);
  }
  return cases;
}

// The standard public perft positions, deeper than the recorded table.
std::vector<PerftCase> PublicPerftCases() {
  // Position4 and its mirror have the colours exchanged and so must give the same 422333 leaves,
  // which exposes any difference between White's and Black's move rules.
  return {
      {"StartPosition", std::string(kStart), 4, 197281},
      {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4,
       4085603},
      {"Position3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
      {"Position4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422333},
      {"Position4Mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 4,
       422333},
      {"Position5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
      {"Position6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3,
       89890},
  };
}

class Perft : public testing::TestWithParam<PerftCase> {};

TEST_P(Perft, CountsLeavesAndRestoresThePosition) {
  const PerftCase& c = GetParam();
  auto e = EngineAt(c.Fen);
  const PositionSnapshot before = e->Snapshot();
  EXPECT_EQ(e->Perft(c.Depth), c.Leaves);
  // The FEN text also covers the side to move, the castling rights and the en passant square, so a
  // field that unmaking fails to restore shows up even when the leaf count is right.
  EXPECT_EQ(ToFen(e->Snapshot()), ToFen(before));
}

INSTANTIATE_TEST_SUITE_P(Table, Perft, testing::ValuesIn(LoadPerftCases()),
                         [](const auto& info) { return info.param.Name; });
INSTANTIATE_TEST_SUITE_P(Public, Perft, testing::ValuesIn(PublicPerftCases()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace engine
