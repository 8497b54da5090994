// HINT: the search apart from the board's engine (the built-in engine, and Stockfish when it is
// installed) on the game's whole history, answers dropped once they are no longer wanted, a
// search cut short by teardown, and the window's entry and key: the arrow and the line, why no
// hint is given, and what takes the hint away.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/hint_search.h"
#include "tests/app_fixture.h"
#include "uci_client/program_path.h"

namespace {

constexpr int kAnswerBound = 60000;  // milliseconds, for a loaded machine

// 1. e4 e5 2. Bc4, then Nc6 3. Qh5 Nf6: White mates with Qxf7 only after all the moves.
FenPosition ScholarsStart() {
  FenPosition start;
  std::string error;
  EXPECT_TRUE(
      ParseFen("rnbqkbnr/pppp1ppp/8/4p3/2B1P3/8/PPPP1PPP/RNBQK1NR b KQkq - 1 2", start, error))
      << error;
  return start;
}
const std::vector<BoardMove> kScholarsMoves = {{B8, C6, 0}, {D1, H5, 0}, {G8, F6, 0}};

struct HintEngine {
  const char* name;
  std::optional<std::string> program;  // nothing: the built-in engine
};

std::vector<HintEngine> Engines() {
  return {{"built-in", std::nullopt}, {"Stockfish", FindProgram("stockfish")}};
}

class HintSearchTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    engine_ = Engines()[GetParam()];
    if (GetParam() == 1 && !engine_.program) GTEST_SKIP() << "Stockfish is not installed";
  }
  HintEngine engine_;
};

TEST_P(HintSearchTest, FindsTheMateOfThePositionAfterTheGamesMoves) {
  THintSearch search(engine_.program);
  std::optional<THintAnswer> answer;
  search.Ask(ScholarsStart(), kScholarsMoves, [&](const THintAnswer& a) { answer = a; });
  EXPECT_TRUE(search.Searching());
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, kAnswerBound));
  EXPECT_FALSE(search.Searching());
  ASSERT_TRUE(answer->Move);
  EXPECT_EQ(*answer->Move, (BoardMove{H5, F7, 0}));
  EXPECT_EQ(answer->Engine, engine_.name);
}

TEST_P(HintSearchTest, OnlyTheLatestAskIsAnswered) {
  THintSearch search(engine_.program);
  int first = 0;
  std::optional<THintAnswer> second;
  search.Ask(InitialFenPosition(), {}, [&](const THintAnswer&) { ++first; });
  search.Ask(ScholarsStart(), kScholarsMoves, [&](const THintAnswer& a) { second = a; });
  // The first search ended before the second began: its answer, had it been sent, would have
  // come first.
  ASSERT_TRUE(QTest::qWaitFor([&] { return second.has_value(); }, kAnswerBound));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(*second->Move, (BoardMove{H5, F7, 0}));
}

TEST_P(HintSearchTest, DestroyedMidSearchItStopsAndAnswersNothing) {
  int answers = 0;
  {
    THintSearch search(engine_.program);
    search.Ask(InitialFenPosition(), {}, [&](const THintAnswer&) { ++answers; });
    QCoreApplication::processEvents();
  }
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(answers, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, HintSearchTest, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == 0 ? std::string("BuiltIn")
                                                  : std::string("Stockfish");
                         });

class HintTest : public WindowTest {
 protected:
  HintTest() { window_->UseHintEngine(std::nullopt); }
  bool WaitForHint() {
    return QTest::qWaitFor([&] { return !window_->HintSearching(); }, kAnswerBound);
  }
  QString Line() const { return window_->WhoseMoveLine->text(); }
  std::vector<TChessBrd::TArrow> Arrows() { return Board().Arrows(); }
};

TEST_F(HintTest, TheKeyGivesAMoveAsAnArrowAndOnTheLineWhereverTheFocusIs) {
  window_->TwoPlayersClick();
  Settle();
  Board().setFocus();
  Key(Qt::Key_H, Qt::NoModifier, window_->Board);
  EXPECT_EQ(Line(), "WHITE TO MOVE - HINT: THINKING");
  ASSERT_TRUE(WaitForHint());
  ASSERT_EQ(Arrows().size(), 1u);
  const BoardMove hinted{Arrows()[0].from, Arrows()[0].to, 0};
  EXPECT_TRUE(Board().IsLegalMove(hinted.From, hinted.To));
  EXPECT_EQ(Line(), QString::fromStdString("WHITE TO MOVE - HINT: " +
                                           MoveToSan(Board().Snapshot(), hinted)));
  EXPECT_TRUE(Board().ShowArrows());

  // The move takes it away; in the middle of the game the hint follows the record's history.
  Play({{E2, E4}, {E7, E5}, {F1, C4}, {B8, C6}, {D1, H5}, {G8, F6}});
  EXPECT_TRUE(Arrows().empty());
  EXPECT_EQ(window_->HintNote(), "");
  Click(window_->HintArea);
  ASSERT_TRUE(WaitForHint());
  EXPECT_EQ(Line(), "WHITE TO MOVE - HINT: Qxf7#");
  EXPECT_EQ(window_->GameAsPgn().Comment, "") << "the game's text holds no hint";
  EXPECT_EQ(WritePgn(window_->GameAsPgn()).find("Qxf7"), std::string::npos);

  window_->RotateBoardClick();
  EXPECT_TRUE(Arrows().empty());
  EXPECT_EQ(Line(), "WHITE TO MOVE");

  // Resigning leaves nothing to suggest.
  window_->HintClick();
  ASSERT_TRUE(WaitForHint());
  ASSERT_EQ(Arrows().size(), 1u);
  window_->EndGameByDeclaration(GameOutcome::WhiteResigns);
  EXPECT_TRUE(Arrows().empty());
  EXPECT_EQ(Line(), "WHITE RESIGNS - BLACK WINS");
}

TEST_F(HintTest, WithoutAPersonToMoveAtTheGamesEndTheLineSaysWhyNot) {
  window_->PlayWhiteClick();  // the computer plays Black
  Settle();
  ASSERT_TRUE(Board().UserMove(E2, E4));
  ASSERT_TRUE(QTest::qWaitFor([&] { return HalfMovesListed() == 2; }, kAnswerBound));
  Settle();
  window_->BackClick();
  window_->HintClick();
  EXPECT_EQ(Line(), "COMPUTER TO MOVE - PLAY - NO HINT: GO TO THE LAST MOVE (NEXT)");
  EXPECT_FALSE(window_->HintSearching());
  window_->BackClick();  // White's move shown, the computer to move
  EXPECT_EQ(window_->HintNote(), "") << "a step takes the note away";
  window_->NextClick();
  window_->NextClick();
  window_->HintClick();  // at the end, White to move: a hint
  EXPECT_EQ(window_->HintNote(), "HINT: THINKING");
  window_->BackClick();  // the search is dropped with the position
  EXPECT_FALSE(window_->HintSearching());
  EXPECT_EQ(window_->HintNote(), "");
  window_->NextClick();

  window_->NewGameClick();
  window_->TwoPlayersClick();
  Play({{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}});
  window_->HintClick();
  EXPECT_EQ(Line(), "CHECKMATE - BLACK WINS - NO HINT: THE GAME IS OVER");
  window_->BackClick();
  window_->HintClick();
  EXPECT_EQ(window_->HintNote(), "NO HINT: THE GAME IS OVER");
}

TEST_F(HintTest, TheComputersTurnHasNoHintAndNewGameTakesItAway) {
  window_->PlayBlackClick();  // the computer plays White
  window_->HintClick();       // before or while it thinks
  EXPECT_EQ(window_->HintNote(), "NO HINT: THE COMPUTER IS TO MOVE");
  ASSERT_TRUE(QTest::qWaitFor([&] { return HalfMovesListed() == 1; }, kAnswerBound));
  Settle();
  window_->HintClick();
  ASSERT_TRUE(WaitForHint());
  EXPECT_EQ(Arrows().size(), 1u);
  window_->NewGameClick();
  EXPECT_TRUE(Arrows().empty());
  EXPECT_EQ(window_->HintNote(), "");
}

TEST_F(HintTest, TheWindowGoesWhileAHintIsSearched) {
  for (const HintEngine& engine : Engines()) {
    if (!engine.program && std::string(engine.name) == "Stockfish") continue;
    window_->UseHintEngine(engine.program);
    window_->TwoPlayersClick();
    window_->HintClick();
    ASSERT_TRUE(window_->HintSearching()) << engine.name;
    Open();  // the old window is destroyed mid-search
    window_->UseHintEngine(std::nullopt);
  }
}

}  // namespace
