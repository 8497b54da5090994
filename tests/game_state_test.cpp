// Game state of ChessGame: a new game, the Position text in both directions, the property
// setters that accept, ignore or stop the engine, InitGame and the engine's snapshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <ostream>
#include <string>
#include <thread>

#include "game_recorder.h"

namespace {

using namespace std::string_literals;

// One character per square, without the '\0' cells that frame the board array, so it compares
// directly with Position().
const std::string kStart(InitialPosition);
const std::string kEmpty(64, ' ');

TEST(GameStateTest, NewGameHoldsTheStartingPosition) {
  ChessGame game;
  EXPECT_EQ(game.Position(), kStart);
  EXPECT_TRUE(game.WhiteToMove());
  EXPECT_EQ(game.CurrentMove(), 1);
  EXPECT_EQ(game.EnPassant(), None);
  EXPECT_EQ(game.CastlingAllowed(), CastleSet::All());
  EXPECT_EQ(game.PromotionPiece(), 'q');
  EXPECT_FALSE(game.GameOver());
  EXPECT_TRUE(game.Halted()) << "creating the game stops the (absent) engine";
  // The board array has 66 cells: squares use 1 to 64, and cells 0 and 65 hold '\0'. The closing
  // one lets data() + 1 be read as a C string.
  EXPECT_EQ(game.Board()[0], '\0');
  EXPECT_EQ(game.Board()[65], '\0');
}

// One row of the table. text is a std::string rather than a char pointer because one row has a NUL
// in the middle, which a pointer would cut off before SetPosition sees it.
struct PositionCase {
  const char* name;
  std::string text;
  std::string board;
};

// Test names and failure messages show the row name, not the bytes of the row.
void PrintTo(const PositionCase& c, std::ostream* os) {
  *os << c.name;
}

// Each character fills one square in order, and squares the text does not reach become empty.
// "init " misses the keyword because of its trailing blank, so it is read as squares: i, t and the
// blank are no pieces, n is a black knight on the second square, which gives " n" and 62 blanks.
const PositionCase kPositionCases[] = {
    {"FourPieces", "rnbq", "rnbq" + std::string(60, ' ')},
    {"Empty", "", kEmpty},
    {"KeywordInCapitals", "INIT", kStart},
    {"KeywordMixedCase", "NewGame", kStart},
    {"KeywordWithBlankIsText", "init ", " n" + std::string(62, ' ')},
    {"ReadsOnlyFirst64", std::string(64, 'P') + "kkkkkk", std::string(64, 'P')},
    {"UnknownCharactersLeaveEmpty", "x.Kz", "  K" + std::string(61, ' ')},
    {"NulEndsReading", "RN\0BQ"s, "RN" + std::string(62, ' ')},
    {"AllPieceLetters", " PNBRQKpnbrqk", " PNBRQKpnbrqk" + std::string(51, ' ')},
};

class PositionTextTest : public testing::TestWithParam<PositionCase> {};

TEST_P(PositionTextTest, AssignAndRead) {
  const PositionCase& c = GetParam();
  RecordingGame game;
  // The move and the reduced castling rights take the state away from a new game's values. Without
  // them, a SetPosition that wrongly reset these fields would still pass the checks below.
  // Clearing the log afterwards leaves only what SetPosition itself causes.
  game.PerformMove(E2, E4);
  game.SetCastlingAllowed({WhiteKingSide});
  game.log.clear();

  game.SetPosition(c.text);

  EXPECT_EQ(game.Position(), c.board);
  EXPECT_EQ(game.log, std::vector<std::string>{"StopThinking"});
  // Only the board changes.
  EXPECT_FALSE(game.WhiteToMove());
  EXPECT_EQ(game.CurrentMove(), 1);
  // E3 is the square the pawn passed over on its way from e2 to e4.
  EXPECT_EQ(game.EnPassant(), E3);
  EXPECT_EQ(game.CastlingAllowed(), CastleSet{WhiteKingSide});
  EXPECT_EQ(game.Record().RecordEndMove, 1);
  EXPECT_FALSE(game.Record().RecordEndWhite);
}

INSTANTIATE_TEST_SUITE_P(Table, PositionTextTest, testing::ValuesIn(kPositionCases),
                         [](const testing::TestParamInfo<PositionCase>& info) {
                           // googletest builds the test's name from this, so row names must be
                           // unique and hold only letters and digits.
                           return std::string(info.param.name);
                         });

TEST(GameStateTest, EnPassantAcceptsOnlyRanksThreeAndSix) {
  RecordingGame game;
  game.log.clear();
  game.SetEnPassant(E3);
  EXPECT_EQ(game.EnPassant(), E3);
  EXPECT_EQ(game.log, std::vector<std::string>{"StopThinking"});

  game.log.clear();
  // Counted from 1 in rows of eight, the two accepted ranks are 17 to 24 and 41 to 48. So 16, 25,
  // 40 and 49 are the nearest squares outside them, while 0, 65 and 255 are off the board. E3 from
  // above must survive each one.
  for (int s : {0, 1, 16, 25, 36, 40, 49, 64, 65, 255}) {
    game.SetEnPassant(static_cast<Square>(s));
    EXPECT_EQ(game.EnPassant(), E3) << "ordinal " << s;
  }
  EXPECT_TRUE(game.log.empty()) << "an ignored value does not stop the engine";

  // The corner squares show that both ranks are accepted up to their ends.
  for (Square s : {A6, H6, A3, H3}) {
    game.SetEnPassant(s);
    EXPECT_EQ(game.EnPassant(), s);
  }
}

TEST(GameStateTest, IgnoredAndPlainSetters) {
  RecordingGame game;
  game.log.clear();
  // Both calls are accepted without effect: the move number stays 1 and the version stays empty.
  game.SetCurrentMove(10);
  game.SetVersion("2.0");
  EXPECT_EQ(game.CurrentMove(), 1);
  EXPECT_EQ(game.Version(), "");

  game.SetCastlingAllowed(CastleSet::FromBits(5));
  EXPECT_EQ(game.CastlingAllowed().Bits(), 5);
  EXPECT_TRUE(game.log.empty()) << "castling rights are stored without stopping the engine";

  game.SetWhiteToMove(false);
  EXPECT_FALSE(game.WhiteToMove());
  EXPECT_EQ(game.log, std::vector<std::string>{"StopThinking"});
  EXPECT_EQ(game.Record().RecordEndMove, 1);
  EXPECT_TRUE(game.Record().RecordEndWhite) << "the record is not touched";
}

TEST(GameStateTest, InitGameResetsStateButNotThePromotionPiece) {
  RecordingGame game;
  // The pawn on b7 promotes with the first move below, and this choice ends up in
  // PromotionPiece(). It differs from the 'q' of a new game, so a reset by InitGame would show.
  game.promoteTo = 'n';
  game.SetUp(BoardText({"....k...", ".P......", "........", "........", "........", "........",
                        "P.......", "....K..."}),
             true);
  ASSERT_TRUE(game.PerformMove(B7, B8));
  ASSERT_TRUE(game.PerformMove(E8, F7));
  ASSERT_EQ(game.PromotionPiece(), 'n');
  // Empties the rights so that their return to All() can only come from InitGame.
  game.SetCastlingAllowed({});
  game.log.clear();

  game.InitGame();

  EXPECT_EQ(game.Position(), kStart);
  EXPECT_TRUE(game.WhiteToMove());
  EXPECT_EQ(game.CurrentMove(), 1);
  EXPECT_EQ(game.EnPassant(), None);
  EXPECT_EQ(game.CastlingAllowed(), CastleSet::All());
  EXPECT_EQ(game.PromotionPiece(), 'n') << "the promotion piece outlives a new game";
  const GameRecord& r = game.Record();
  EXPECT_EQ(std::vector({r.RecordStartMove, r.RecordEndMove}), std::vector({1, 1}));
  EXPECT_TRUE(r.RecordStartWhite && r.RecordEndWhite);
  EXPECT_EQ(r.At(1, true).PositionText, kStart) << "the start's entry shows the real start";
  EXPECT_EQ(game.log, std::vector<std::string>{"StopThinking"}) << "no event, no repaint";

  game.log.clear();
  game.NewGame();
  EXPECT_EQ(game.log, std::vector<std::string>{"StopThinking"});
}

// A host's StopThinking may skip waiting for its engine while GameOver is set; InitGame must not
// leave that flag from the finished game when it stops the engine for the new one.
TEST(GameStateTest, InitGameClearsGameOverBeforeStoppingTheEngine) {
  // Notes the value of GameOver() at the moment of each stop. A stop made from the ChessGame
  // constructor does not reach this override, since virtual calls in a base constructor stay in
  // the base, so the vector is not used before it exists.
  struct Game : RecordingGame {
    void StopThinking() override {
      RecordingGame::StopThinking();
      overWhenStopped.push_back(GameOver());
    }
    std::vector<bool> overWhenStopped;
  };
  for (const bool viaNewGame : {false, true}) {
    Game game;
    // The shortest mate, 1. f3 e5 2. g4 Qh4, sets GameOver by play rather than by hand.
    ASSERT_TRUE(Play(game, {{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}}));
    ASSERT_TRUE(game.GameOver());
    // Drops stops noted while the moves were played, so what follows belongs to the restart alone.
    game.overWhenStopped.clear();
    viaNewGame ? game.NewGame() : game.InitGame();
    // One element means one stop, and false means the flag was already down by then. No stop at
    // all would fail here too.
    EXPECT_EQ(game.overWhenStopped, std::vector<bool>{false})
        << (viaNewGame ? "NewGame" : "InitGame");
    EXPECT_FALSE(game.GameOver());
  }
}

TEST(GameStateTest, SnapshotCopiesTheSearchedFields) {
  ChessGame game;
  ASSERT_TRUE(game.PerformMove(D2, D4));
  const PositionSnapshot s = game.Snapshot();
  // The string is read up to the '\0' in cell 65, so that cell has to be copied along with the
  // squares.
  EXPECT_EQ(std::string(s.Board.data() + 1), game.Position());
  EXPECT_EQ(s.Board[0], '\0');
  EXPECT_FALSE(s.WhiteToMove);
  EXPECT_EQ(s.EnPassant, D3);
  EXPECT_EQ(s.CastlingAllowed, CastleSet::All());
}

TEST(GameStateTest, SnapshotsTakenDuringPlayAreWholeBoards) {
  // An engine thread copies the position while the user-interface thread plays; every copy must
  // be a board of piece letters with one king per side, never a half-written cell.
  ChessGame game;
  std::atomic<bool> done = false;
  std::atomic<int> bad = 0, taken = 0;
  std::thread engine([&] {
    while (!done) {
      const PositionSnapshot s = game.Snapshot();
      // The explicit length keeps a stray '\0' inside the text, where the letter check below finds
      // it, instead of ending the string early.
      const std::string text(s.Board.data() + 1, 64);
      const bool whole = s.Board[0] == '\0' && s.Board[65] == '\0' &&
                         text.find_first_not_of(" PNBRQKpnbrqk") == std::string::npos &&
                         std::count(text.begin(), text.end(), 'K') == 1 &&
                         std::count(text.begin(), text.end(), 'k') == 1;
      // The thread only counts. The verdict comes from the main thread after the join.
      bad += !whole;
      ++taken;
    }
  });
  // The line has captures and a castling move, so single moves change several cells, the king's
  // among them. No king is ever captured, so one per side holds in every position. Stepping back
  // then rewrites the board again, down to the start.
  for (int round = 0; round < 50; ++round) {
    game.InitGame();
    ASSERT_TRUE(Play(game, {{E2, E4},
                            {D7, D5},
                            {E4, D5},
                            {G8, F6},
                            {G1, F3},
                            {F6, D5},
                            {F1, C4},
                            {C8, E6},
                            {E1, G1},
                            {B8, C6}}));
    while (game.StepBack()) {
    }
  }
  while (taken < 100) std::this_thread::yield();
  // Set only after 100 copies, so that quick play cannot end the test with hardly a copy checked.
  done = true;
  engine.join();
  EXPECT_EQ(bad, 0);
}

}  // namespace
