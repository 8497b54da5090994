// Playing a move: what it says it did, the order of its events, the record entries it writes,
// the side effects of captures, en passant, promotion and castling, castling rights, and the
// end-of-game tests (check, mate, stalemate).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game_recorder.h"

namespace {

using Log = std::vector<std::string>;

const std::string kStart(InitialPosition);

// A move's value and its events, one row per kind of move: what the move says it did (squares
// changed, capture and where, castling rook, promotion, check, outcome) and the events in order.
struct PlayedCase {
  const char* name;
  std::string board;
  bool whiteToMove;
  CastleSet rights;
  Square enPassant;
  Square from, to;
  std::string value;  // Describe() of the move's value
  Log events;
};

void PrintTo(const PlayedCase& c, std::ostream* os) {
  *os << c.name;
}

// "P E5-D6 changed E5 D6 D5 takes p on D5 check", with "castles H1-F1", "becomes Q" and the
// outcome when there are such.
std::string Describe(const PlayedMove& m) {
  std::string text = std::string(1, m.Piece) + " " + SquareName(m.From) + "-" + SquareName(m.To);
  text += " changed";
  for (Square s : m.Changed()) text += " " + SquareName(s);
  if (m.Captured != ' ')
    text += std::string(" takes ") + m.Captured + " on " + SquareName(m.CaptureSquare);
  if (m.RookFrom != None) text += " castles " + SquareName(m.RookFrom) + "-" + SquareName(m.RookTo);
  if (m.Promotion != '\0') text += std::string(" becomes ") + m.Promotion;
  if (m.Check) text += " check";
  if (m.Outcome != GameOutcome::Ongoing) text += " " + testing::PrintToString(m.Outcome);
  return text;
}

const PlayedCase kPlayedCases[] = {
    {"Quiet",
     std::string(InitialPosition),
     true,
     CastleSet::All(),
     None,
     E2,
     E4,
     "P E2-E4 changed E2 E4",
     {"OnLegalMove E2 E4"}},
    {"CaptureWithPromotionAndMate",
     BoardText({"....k..r", "......P.", "....K...", "........", "........", "........", "........",
                "........"}),
     true,
     {},
     None,
     G7,
     H8,
     "P G7-H8 changed G7 H8 takes r on H8 becomes Q check WhiteMates",
     {"OnLegalMove G7 H8", "OnCapture G7 H8 r", "OnPromotion G7 H8 q", "OnCheck G7 H8",
      "OnMate G7 H8"}},
    {"EnPassantWithCheck",
     BoardText({"........", "........", "........", "R..pP..k", "........", "........", "........",
                "K......."}),
     true,
     {},
     D6,
     E5,
     D6,
     "P E5-D6 changed E5 D6 D5 takes p on D5 check",
     {"OnLegalMove E5 D6", "OnCapture E5 D6 p", "OnCheck E5 D6"}},
    {"CastlingWithCheck",
     BoardText({"r....k.r", "........", "........", "........", "........", "........", "........",
                "R...K..R"}),
     true,
     CastleSet::All(),
     None,
     E1,
     G1,
     "K E1-G1 changed E1 G1 H1 F1 castles H1-F1 check",
     {"OnLegalMove E1 G1", "OnCastle E1 G1", "OnCheck E1 G1"}},
    {"BlackCastlesQueenSide",
     BoardText({"r...k..r", "........", "........", "........", "........", "........", "........",
                "R...K..R"}),
     false,
     CastleSet::All(),
     None,
     E8,
     C8,
     "k E8-C8 changed E8 C8 A8 D8 castles A8-D8",
     {"OnLegalMove E8 C8", "OnCastle E8 C8"}},
};

class PlayedMoveTest : public testing::TestWithParam<PlayedCase> {};

TEST_P(PlayedMoveTest, TheMoveSaysWhatItDidAndFiresItsEventsInOrder) {
  const PlayedCase& c = GetParam();
  RecordingGame game;
  game.SetUp(c.board, c.whiteToMove, c.rights, c.enPassant);
  const std::optional<PlayedMove> played = game.MakeMove(c.from, c.to);
  ASSERT_TRUE(played);
  EXPECT_EQ(Describe(*played), c.value);
  EXPECT_EQ(game.Events(), c.events);
  // Changed names exactly the squares whose content differs, whatever their order.
  const std::string& before = game.Record().At(1, c.whiteToMove).PositionText;
  std::vector<Square> differ;
  for (int s = 1; s <= kSquareCount; ++s)
    if (before[s - 1] != game.Board()[s]) differ.push_back(static_cast<Square>(s));
  std::vector<Square> listed(played->Changed().begin(), played->Changed().end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, differ);
}

INSTANTIATE_TEST_SUITE_P(Table, PlayedMoveTest, testing::ValuesIn(kPlayedCases),
                         [](const testing::TestParamInfo<PlayedCase>& info) {
                           return std::string(info.param.name);
                         });

// Each event's handler finds the board as its own step leaves it: the pawn still a pawn on the
// last rank for OnPromotion, the passed pawn still on its square for the en passant OnCapture,
// the rook already moved for OnCastle.
TEST(PlayedMoveTest, EachHandlerSeesTheBoardOfItsStep) {
  RecordingGame game;
  std::string seen;
  const auto look = [&](Square s) { seen += game.Board()[s]; };
  game.OnPromotion = [&](ChessGame*, Square, Square to, char&) { look(to); };
  game.OnCapture = [&](ChessGame*, Square, Square, char) { look(D5); };
  game.OnCastle = [&](ChessGame*, Square, Square) {
    look(F1);
    look(H1);
  };

  game.SetUp(BoardText({"....k...", ".P......", "........", "........", "........", "........",
                        "........", "K......."}),
             true);
  ASSERT_TRUE(game.MakeMove(B7, B8));
  EXPECT_EQ(seen, "P") << "OnPromotion before the pawn is replaced";

  seen.clear();
  game.SetUp(BoardText({"....k...", "........", "........", "...pP...", "........", "........",
                        "........", "K......."}),
             true, {}, D6);
  ASSERT_TRUE(game.MakeMove(E5, D6));
  EXPECT_EQ(seen, "p") << "the en passant OnCapture before the passed pawn is removed";

  seen.clear();
  game.SetUp(BoardText({"....k...", "........", "........", "........", "........", "........",
                        "........", "....K..R"}),
             true, {WhiteKingSide});
  ASSERT_TRUE(game.MakeMove(E1, G1));
  EXPECT_EQ(seen, "R ") << "OnCastle after the rook has moved";
}

// The board draws a move from inside it: atStart (the glide) runs before the board changes, and the
// value reaches the caller once the last event has fired, while the move is still in progress,
// before the engine hears of the new position.
TEST(PlayedMoveTest, AtStartRunsBeforeTheChangeAndAtEndAfterTheLastEvent) {
  RecordingGame game;
  game.SetUp(BoardText({"k.......", "........", ".K......", "........", "........", "........",
                        "........", "..Q....."}),
             true);
  const std::optional<PlayedMove> played =
      game.MakeMove(
          C1, C7, std::nullopt,
          [&] {
            game.log.push_back("atStart");
            EXPECT_EQ(game.Board()[C7], ' ') << "the board has not changed yet";
          },
          [&](const PlayedMove& m) {
            game.log.push_back("atEnd " + Describe(m));
            EXPECT_TRUE(game.MoveInProgress());
          });
  ASSERT_TRUE(played);
  EXPECT_FALSE(game.MoveInProgress());
  EXPECT_EQ(game.log, (Log{"atStart", "OnLegalMove C1 C7", "OnStaleMate C1 C7", "OnDraw",
                           "atEnd Q C1-C7 changed C1 C7 Stalemate"}));
  EXPECT_FALSE(game.MakeMove(
                   C7, C8, std::nullopt, [] { FAIL(); }, [](const PlayedMove&) { FAIL(); }))
      << "a refused move has no value and runs nothing";
}

TEST(PerformMoveTest, OpeningMovesWriteTheRecord) {
  ChessGame game;
  ASSERT_TRUE(game.PerformMove(E2, E4));
  EXPECT_FALSE(game.WhiteToMove());
  EXPECT_EQ(game.CurrentMove(), 1);
  EXPECT_EQ(game.EnPassant(), E3);
  const GameRecord& r = game.Record();
  EXPECT_EQ(r.RecordEndMove, 1);
  EXPECT_FALSE(r.RecordEndWhite);
  const MoveInfo& before = r.At(1, true);
  EXPECT_EQ(before.PositionText, kStart);
  EXPECT_EQ(before.AllowedCastling, CastleSet::All());
  EXPECT_EQ(before.EnPassantSq, None);
  EXPECT_EQ(before.OldSq, E2);
  EXPECT_EQ(before.NewSq, E4);
  const MoveInfo& after = r.At(1, false);
  EXPECT_EQ(after.PositionText, game.Position());
  EXPECT_EQ(after.AllowedCastling, CastleSet::All());
  EXPECT_EQ(after.EnPassantSq, E3);
  EXPECT_EQ(after.OldSq, None) << "squares are written when a move is played from there";

  ASSERT_TRUE(game.PerformMove(E7, E5));
  EXPECT_EQ(game.CurrentMove(), 2);
  EXPECT_TRUE(game.WhiteToMove());
  EXPECT_EQ(r.At(1, false).OldSq, E7);
  EXPECT_EQ(r.At(1, false).NewSq, E5);
  EXPECT_EQ(r.At(2, true).PositionText, game.Position());
  EXPECT_EQ(r.At(2, true).EnPassantSq, E6);
  EXPECT_EQ(r.RecordEndMove, 2);
  EXPECT_TRUE(r.RecordEndWhite);
}

TEST(PerformMoveTest, IllegalMoveChangesNothingButGameOver) {
  RecordingGame game;
  ASSERT_TRUE(Play(game, {{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}}));
  ASSERT_TRUE(game.GameOver());
  const std::string board = game.Position();
  game.log.clear();

  EXPECT_FALSE(game.PerformMove(E2, E4)) << "White is mated";
  EXPECT_FALSE(game.PerformMove(None, E4));
  EXPECT_FALSE(game.PerformMove(E2, static_cast<Square>(99)));

  EXPECT_FALSE(game.GameOver());
  EXPECT_TRUE(game.log.empty());
  EXPECT_EQ(game.Position(), board);
  EXPECT_EQ(game.Record().RecordEndMove, 3);
  EXPECT_TRUE(game.Record().RecordEndWhite);
}

TEST(PerformMoveTest, EachCastlingPlacesItsRook) {
  struct Case {
    bool white;
    Square from, to;
    std::string backRank;  // after the move, files A to H
  };
  const Case cases[] = {{true, E1, G1, "R    RK "},
                        {true, E1, C1, "  KR   R"},
                        {false, E8, G8, "r    rk "},
                        {false, E8, C8, "  kr   r"}};
  for (const Case& c : cases) {
    ChessGame game;
    game.SetPosition(BoardText({"r...k..r", "........", "........", "........", "........",
                                "........", "........", "R...K..R"}));
    game.SetWhiteToMove(c.white);
    ASSERT_TRUE(game.PerformMove(c.from, c.to)) << SquareName(c.to);
    EXPECT_EQ(game.Position().substr(c.white ? 56 : 0, 8), c.backRank) << SquareName(c.to);
  }
}

struct RightsCase {
  const char* name;
  bool whiteToMove;
  Square from, to;
  CastleSet after;
};

// Test names and failure messages show the row name, not the bytes of the row.
void PrintTo(const RightsCase& c, std::ostream* os) {
  *os << c.name;
}

// Both sides with king and rooks at home, a Black knight next to H1 and a White one next to A8.
const RightsCase kRightsCases[] = {
    {"KingSideRookMoves", true, H1, H3, {WhiteQueenSide, BlackKingSide, BlackQueenSide}},
    {"QueenSideRookMoves", true, A1, A4, {WhiteKingSide, BlackKingSide, BlackQueenSide}},
    {"KingMoves", true, E1, D2, {BlackKingSide, BlackQueenSide}},
    {"RookCapturedOnH1", false, G3, H1, {WhiteQueenSide, BlackKingSide, BlackQueenSide}},
    {"RookCapturedOnA8", true, B6, A8, {WhiteKingSide, WhiteQueenSide, BlackKingSide}},
    {"BlackKingMoves", false, E8, D8, {WhiteKingSide, WhiteQueenSide}},
    {"OtherPieceKeepsRights", true, B6, C4, CastleSet::All()},
};

class CastlingRightsTest : public testing::TestWithParam<RightsCase> {};

TEST_P(CastlingRightsTest, MoveFromOrToHomeSquaresTakesRights) {
  const RightsCase& c = GetParam();
  ChessGame game;
  game.SetPosition(BoardText({"r...k..r", "........", ".N......", "........", "........",
                              "......n.", "........", "R...K..R"}));
  game.SetWhiteToMove(c.whiteToMove);
  ASSERT_TRUE(game.PerformMove(c.from, c.to));
  EXPECT_EQ(game.CastlingAllowed(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Table, CastlingRightsTest, testing::ValuesIn(kRightsCases),
                         [](const testing::TestParamInfo<RightsCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(PromotionTest, PieceComesFromThePromotionPiece) {
  // White promotes on B8, Black on G1, each by a quiet push.
  const std::string board = BoardText({"....k...", ".P......", "........", "........", "........",
                                       "........", "......p.", "K......."});
  struct Case {
    char handlerStores;  // 0: no change by the handler
    Square from, to;
    char expected;
  };
  const Case cases[] = {
      {0, B7, B8, 'Q'},    // the default
      {'n', B7, B8, 'N'},  // a handler's choice
      {'B', G2, G1, 'b'},  // the colour follows the rank, not the case stored
      {'r', G2, G1, 'r'},
      {'x', B7, B8, 'Q'},   // not a promotion letter: a queen rather than a stray character
      {'\0', G2, G1, 'q'},  // same, for a handler that stores NUL
  };
  for (const Case& c : cases) {
    RecordingGame game;
    game.SetUp(board, c.from == B7);
    game.OnPromotion = [&c](ChessGame*, Square, Square, char& piece) {
      if (c.handlerStores || c.from == G2) piece = c.handlerStores;
    };
    ASSERT_TRUE(game.PerformMove(c.from, c.to));
    EXPECT_EQ(game.Board()[c.to], c.expected) << "stored '" << c.handlerStores << "'";
  }
}

TEST(PromotionTest, StoredChoiceLastsForLaterPromotions) {
  RecordingGame game;
  game.promoteTo = 'n';
  game.SetUp(BoardText({"....k...", ".P......", "........", "........", "........", "........",
                        "......p.", "K......."}),
             true);
  ASSERT_TRUE(game.PerformMove(B7, B8));
  EXPECT_EQ(game.Board()[B8], 'N');
  game.OnPromotion = nullptr;
  ASSERT_TRUE(game.PerformMove(G2, G1));
  EXPECT_EQ(game.Board()[G1], 'n') << "without a handler the stored knight is used again";
  EXPECT_EQ(game.PromotionPiece(), 'n');
}

// A move played with its own promotion piece: the handler is offered that piece and may change
// it for this move, and the stored PromotionPiece is neither used nor changed.
TEST(PromotionTest, APieceGivenWithTheMoveHoldsForThatMoveOnly) {
  const std::string board = BoardText({"........", ".P......", "........", ".......k", "........",
                                       "........", "......p.", "K......."});
  struct Case {
    const char* name;
    char given;
    char handlerStores;  // 0: no handler
    char expected;
  };
  const Case cases[] = {
      {"given knight", 'n', 0, 'N'},
      {"given rook, upper case", 'R', 0, 'R'},
      {"handler turns it into a bishop", 'n', 'b', 'B'},
      {"no piece letter", 'x', 0, 'Q'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingGame game;
    game.SetUp(board, true);
    char offered = 0;
    if (c.handlerStores) {
      game.OnPromotion = [&](ChessGame*, Square, Square, char& piece) {
        offered = piece;
        piece = c.handlerStores;
      };
    }
    ASSERT_TRUE(game.UserMove(B7, B8, c.given));
    EXPECT_EQ(game.Board()[B8], c.expected);
    if (c.handlerStores) {
      EXPECT_EQ(offered, c.given);
    }
    EXPECT_EQ(game.PromotionPiece(), 'q');
    // The next promotion without a piece of its own takes the stored one again.
    game.OnPromotion = nullptr;
    ASSERT_TRUE(game.PerformMove(G2, G1));
    EXPECT_EQ(game.Board()[G1], 'q');
  }
}

TEST(GameEndTest, FoolsMateEndsTheGameWithoutDraw) {
  RecordingGame game;
  ASSERT_TRUE(Play(game, {{F2, F3}, {E7, E5}, {G2, G4}}));
  game.log.clear();
  ASSERT_TRUE(game.PerformMove(D8, H4));
  EXPECT_EQ(game.Events(), (Log{"OnLegalMove D8 H4", "OnCheck D8 H4", "OnMate D8 H4"}));
  EXPECT_TRUE(game.GameOver());
  EXPECT_FALSE(game.HasLegalMove());
}

TEST(GameEndTest, GameOverNeedsAHandler) {
  ChessGame game;
  ASSERT_TRUE(Play(game, {{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}}));
  EXPECT_FALSE(game.GameOver()) << "no OnMate handler, so nothing set the flag";
}

TEST(GameEndTest, StalemateIsADraw) {
  RecordingGame game;
  game.SetUp(BoardText({"k.......", "........", ".K......", "........", "........", "........",
                        "........", "..Q....."}),
             true);
  ASSERT_TRUE(game.PerformMove(C1, C7));
  EXPECT_EQ(game.Events(), (Log{"OnLegalMove C1 C7", "OnStaleMate C1 C7", "OnDraw"}));
  EXPECT_TRUE(game.GameOver());
}

TEST(GameEndTest, StalemateDrawsEvenWithoutItsOwnHandler) {
  RecordingGame game;
  game.OnStaleMate = nullptr;
  game.SetUp(BoardText({"k.......", "........", ".K......", "........", "........", "........",
                        "........", "..Q....."}),
             true);
  ASSERT_TRUE(game.PerformMove(C1, C7));
  EXPECT_EQ(game.Events(), (Log{"OnLegalMove C1 C7", "OnDraw"}));
}

TEST(GameEndTest, WithoutBlackKingEveryWhiteMoveMates) {
  RecordingGame game;
  game.SetUp(BoardText({"........", "p.......", "........", "........", "........", "........",
                        "....P...", "....K..."}),
             true);
  ASSERT_TRUE(game.PerformMove(E2, E3));
  EXPECT_EQ(game.Events(), (Log{"OnLegalMove E2 E3", "OnCheck E2 E3", "OnMate E2 E3"}));
}

TEST(UserMoveTest, StopsPlaysClearsHaltedAndStarts) {
  RecordingGame game;
  game.log.clear();
  ASSERT_TRUE(game.Halted());
  EXPECT_TRUE(game.UserMove(E2, E4));
  EXPECT_EQ(game.log, (Log{"StopThinking", "OnLegalMove E2 E4", "StartThinking"}));
  EXPECT_FALSE(game.Halted());

  game.log.clear();
  EXPECT_FALSE(game.UserMove(E2, E4)) << "the square is empty now";
  EXPECT_EQ(game.log, (Log{"StopThinking", "StartThinking"}));
  EXPECT_FALSE(game.Halted());
}

TEST(HandlerTest, MoveListDuringOnLegalMoveAlreadyHoldsTheMove) {
  RecordingGame game;
  std::vector<std::string> seen;
  game.OnLegalMove = [&seen](ChessGame* sender, Square, Square) { sender->GetMoveList(seen); };
  ASSERT_TRUE(Play(game, {{E2, E4}}));
  EXPECT_EQ(seen, std::vector<std::string>{"1. E2-E4"});
}

TEST(HandlerTest, ReplyFromInsideOnLegalMoveKeepsTheRecordWhole) {
  // An owner may answer White's move from inside OnLegalMove; the outer move then finishes on
  // the position after the reply, and the record must describe both moves.
  ChessGame game;
  game.OnLegalMove = [](ChessGame* sender, Square from, Square) {
    if (from == E2) sender->PerformMove(E7, E5);
  };
  ASSERT_TRUE(game.PerformMove(E2, E4));
  const std::string afterReply = game.Position();
  EXPECT_EQ(game.CurrentMove(), 2);
  EXPECT_EQ(game.Record().RecordEndMove, 2);
  EXPECT_TRUE(game.Record().RecordEndWhite);
  EXPECT_EQ(game.Record().At(2, true).PositionText, afterReply);

  ASSERT_TRUE(game.StepBack());
  EXPECT_EQ(game.Position(), BoardText({"rnbqkbnr", "pppppppp", "........", "........", "....P...",
                                        "........", "PPPP.PPP", "RNBQKBNR"}));
  ASSERT_TRUE(game.StepForward());
  EXPECT_EQ(game.Position(), afterReply);
  std::vector<std::string> list;
  game.GetMoveList(list);
  EXPECT_EQ(list, (Log{"1. E2-E4", "              E7-E5"}));
}

}  // namespace
