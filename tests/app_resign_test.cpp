// RESIGN and the endings declared by it, through the window: the side that resigns against the
// computer and in a game of two players, the question first, the banner, the score, the sound, a
// resigned game walked through and played on from an earlier position, and kept between runs.
#include "app/saved_game.h"
#include "tests/app_fixture.h"
#include "tests/modal_answers.h"

namespace {

const ModalAnswers::Action kResign = ModalAnswers::Press("Resign");
const ModalAnswers::Action kKeepPlaying = ModalAnswers::Press("Keep playing");

class ResignTest : public WindowTest {
 protected:
  bool BannerShows(const QString& text) const {
    return window_->ResultBanner->isVisible() && window_->ResultBanner->Text() == text;
  }
  bool ResignPressable() const { return window_->ResignArea->isEnabled(); }
};

TEST_F(ResignTest, AgainstTheComputerThePersonResignsAndTheGameStaysFinished) {
  window_->PlayBlackClick();  // the computer plays White
  ASSERT_TRUE(QTest::qWaitFor([&] { return window_->MoveList->HalfMoveCount() == 1; }, 30000));
  Settle();
  ASSERT_TRUE(ResignPressable());
  TakeSounds();
  {
    ModalAnswers answers{kResign};
    Click(window_->ResignArea);
    EXPECT_EQ(answers.Unanswered(), 0);
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts.front().startsWith("Resign this game?"));
  }
  EXPECT_TRUE(BannerShows("BLACK RESIGNS - WHITE WINS"));
  EXPECT_EQ(window_->WhoseMoveLine->text(), "BLACK RESIGNS - WHITE WINS");
  EXPECT_EQ(ListLines().back(), "1-0");
  EXPECT_EQ(TakeSounds(), QStringList{"Mate.wav"});
  EXPECT_FALSE(ResignPressable());
  EXPECT_TRUE(window_->ResignDimmer->isVisible());
  ASSERT_TRUE(WaitUntilComputerRests());
  EXPECT_EQ(Board().Record().RecordEndMove, 1) << "the computer plays no more";

  // Stepped through like a mate: the banner goes with the end and comes back with it.
  window_->BackClick();
  EXPECT_FALSE(window_->ResultBanner->isVisible());
  EXPECT_EQ(ListLines().back(), "1-0");
  EXPECT_FALSE(ResignPressable()) << "the game is over wherever the player looks";
  window_->NextClick();
  EXPECT_TRUE(BannerShows("BLACK RESIGNS - WHITE WINS"));

  Settle();  // the autosave's write
  EXPECT_EQ(Kept().Game.Tag("Result"), "1-0");
  EXPECT_EQ(Kept().Game.Tag("Termination"), "normal");
  Open();
  EXPECT_TRUE(window_->RestoredGame());
  EXPECT_TRUE(BannerShows("BLACK RESIGNS - WHITE WINS"));
  EXPECT_EQ(ListLines().back(), "1-0");
  EXPECT_FALSE(ResignPressable());
  EXPECT_FALSE(Board().IsLegalMove(E7, E5));
  ASSERT_TRUE(WaitUntilComputerRests());
  EXPECT_EQ(Board().Record().RecordEndMove, 1);
}

TEST_F(ResignTest, ThePersonsSideResignsEvenWhenTheComputerIsToMove) {
  window_->PlayWhiteClick();  // the computer plays Black
  Settle();
  ASSERT_TRUE(Board().UserMove(E2, E4));
  ModalAnswers answers{kResign};
  window_->ResignClick();  // whether or not the computer has answered yet
  EXPECT_EQ(answers.Unanswered(), 0);
  EXPECT_TRUE(BannerShows("WHITE RESIGNS - BLACK WINS"));
  EXPECT_EQ(Board().DeclaredEnding(), GameOutcome::WhiteResigns);
}

TEST_F(ResignTest, InAGameOfTwoPlayersTheSideToMoveAtTheEndResigns) {
  window_->TwoPlayersClick();
  Play({{E2, E4}, {E7, E5}, {G1, F3}});
  window_->BackClick();  // White to move in the position shown; Black where the game stands
  {
    ModalAnswers answers{kResign};
    Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier, Board().parentWidget());
    EXPECT_EQ(answers.Unanswered(), 0);
  }
  EXPECT_TRUE(Board().AtRecordEnd()) << "the game ends where it stands";
  EXPECT_TRUE(BannerShows("BLACK RESIGNS - WHITE WINS"));
  EXPECT_EQ(ListLines().back(), "1-0");

  // A move from an earlier position starts a new line, which goes on.
  window_->BackClick();
  window_->BackClick();
  Play({{D7, D5}});
  EXPECT_FALSE(window_->ResultBanner->isVisible());
  EXPECT_EQ(ListLines().back(), "1. e4 d5");
  EXPECT_TRUE(ResignPressable());
  EXPECT_FALSE(window_->ResignDimmer->isVisible());
  EXPECT_EQ(window_->GameAsPgn().Tag("Result"), "*");
}

TEST_F(ResignTest, AsksOnlyWhenMovesWerePlayedAndKeepsPlayingWhenTold) {
  window_->TwoPlayersClick();
  Settle();
  TakeSounds();
  {
    ModalAnswers answers{kKeepPlaying};
    window_->ResignClick();
    EXPECT_EQ(answers.Unanswered(), 1) << "a game without moves is given up without a question";
  }
  EXPECT_TRUE(BannerShows("WHITE RESIGNS - BLACK WINS"));

  window_->NewGameClick();
  window_->TwoPlayersClick();
  Play({{D2, D4}});
  TakeSounds();
  {
    ModalAnswers answers{kKeepPlaying};
    window_->ResignClick();
    EXPECT_EQ(answers.Unanswered(), 0);
  }
  EXPECT_FALSE(window_->ResultBanner->isVisible());
  EXPECT_EQ(Board().Outcome(), GameOutcome::Ongoing);
  EXPECT_TRUE(TakeSounds().isEmpty());
  EXPECT_TRUE(Board().IsLegalMove(D7, D5));
}

}  // namespace
