// The game kept between runs, through the window: a game played, the window closed and a new one
// opened as at the next start; a finished game and a position stepped back to; the computer
// that goes on only once the window is on the screen; a damaged file set aside; a data folder
// that cannot be written; and the moment of the write, after a move's events.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/remembered.h"
#include "app/saved_game.h"
#include "tests/app_fixture.h"
#include "tests/fake_time.h"

namespace {

class AutosaveTest : public WindowTest {
 protected:
  static void Keep(const std::string& text) {
    QString error;
    ASSERT_TRUE(SaveTextFile(AutosavePath(), text, error)) << error.toStdString();
  }
  // A PGN game kept with the window's state, as a window would have written it.
  static void Keep(std::string_view pgn, bool computerWhite, bool computerBlack) {
    SavedGame saved;
    saved.Game = ReadPgn(pgn).front();
    saved.Shown = saved.Game.Moves.size();
    saved.ComputerPlaysWhite = computerWhite;
    saved.ComputerPlaysBlack = computerBlack;
    saved.Level = 0;
    Keep(WriteSavedGame(saved));
  }
  bool PanelOpen() const { return window_->NewGamePanel->isVisible(); }
  int HalfMovesPlayed() const { return window_->MoveList->HalfMoveCount(); }
  bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 30000); }
};

TEST_F(AutosaveTest, APlayedGameComesBackAsItWasAndGoesOn) {
  window_->LevelClick(TLevel::Middle);
  window_->PlayBlackClick();  // the computer plays White, Black at the bottom
  ASSERT_TRUE(WaitFor([&] { return HalfMovesPlayed() == 1; }));
  ASSERT_TRUE(Board().UserMove(E7, E5));
  ASSERT_TRUE(WaitFor([&] { return HalfMovesPlayed() == 3; }));
  window_->RotateBoardClick();  // White at the bottom again
  // The panel's level changes; the game's stays MIDDLE.
  window_->NewGameClick();
  window_->LevelClick(TLevel::Master);
  window_->CancelClick();
  Settle();
  const std::string position = Board().Position();
  const QStringList lines = ListLines();
  EXPECT_EQ(Kept().Game.Tag("White"), "Brenvik MIDDLE");

  Open();
  EXPECT_TRUE(window_->RestoredGame());
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(Board().Position(), position);
  EXPECT_EQ(ListLines(), lines);
  EXPECT_EQ(window_->MoveList->Marked(), 2);
  EXPECT_TRUE(Board().ComputerPlaysWhite());
  EXPECT_FALSE(Board().ComputerPlaysBlack());
  EXPECT_EQ(Board().SearchDepth(), LevelDepth(TLevel::Middle));
  EXPECT_FALSE(Board().WhiteOnTop());
  EXPECT_EQ(window_->BoardFrame->pixmap().cacheKey(), window_->FrameWhiteAtBottom.cacheKey());
  // The ticks show the game's level; the settings keep the panel's.
  EXPECT_EQ(window_->PendingLevel(), TLevel::Middle);
  EXPECT_EQ(window_->LevelTick->y(), LevelInfo(TLevel::Middle).TickTop);
  EXPECT_TRUE(window_->LevelMarker->isVisible());
  EXPECT_EQ(window_->LevelMarker->pos(), LevelInfo(TLevel::Middle).MarkerAt);
  EXPECT_EQ(LoadRememberedChoices().Level, TLevel::Master);
  EXPECT_TRUE(TakeSounds().isEmpty());

  // The game goes on: a move by hand, the computer's reply.
  ASSERT_TRUE(Board().UserMove(A7, A6));
  EXPECT_TRUE(WaitFor([&] { return HalfMovesPlayed() == 5; }));
  Settle();
  EXPECT_EQ(window_->WhoseMoveLine->text(), "BLACK TO MOVE");
}

TEST_F(AutosaveTest, TheComputerGoesOnOnlyOnceTheWindowIsOnTheScreen) {
  Keep("1. e4", /*computerWhite=*/false, /*computerBlack=*/true);
  window_.reset();
  window_ = std::make_unique<GameWindow>(std::make_unique<RecordingSound>(),
                                         std::make_unique<RecordingLinks>());
  // Everything the window asked for while it was built has run, and the engine thread is
  // parked (a search its setters began was stopped): until something resumes it, it cannot move.
  ASSERT_TRUE(WaitUntilComputerRests());
  EXPECT_TRUE(Board().EngineThread().Parked()) << "the computer goes on before the window showed";
  EXPECT_EQ(Board().Record().RecordEndMove, 1);
  window_->ShowCoveringScreen();
  EXPECT_TRUE(WaitFor([&] { return Board().Record().RecordEndMove == 2; }))
      << "the computer did not move once the window showed";
  EXPECT_EQ(window_->MoveList->HalfMoveCount(), 2);
}

TEST_F(AutosaveTest, AFinishedGameComesBackWithItsResult) {
  window_->TwoPlayersClick();
  Play({{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}});
  Open();
  EXPECT_FALSE(PanelOpen());
  EXPECT_TRUE(window_->ResultBanner->isVisible());
  EXPECT_EQ(window_->ResultBanner->Text(), "CHECKMATE - BLACK WINS");
  EXPECT_EQ(ListLines().back(), "0-1");
  EXPECT_TRUE(window_->TwoPlayersPicture->isVisible());
  EXPECT_FALSE(window_->LevelMarker->isVisible());
  EXPECT_EQ(Kept().Game.Tag("Result"), "0-1");

  window_->NewGameClick();
  window_->TwoPlayersClick();
  EXPECT_FALSE(window_->ResultBanner->isVisible());
  Settle();
  EXPECT_EQ(Kept().Game.Moves.size(), 0u);
}

TEST_F(AutosaveTest, ThePositionSteppedBackToComesBackAndTheComputerWaits) {
  window_->PlayWhiteClick();
  Board().StopThinking();  // the moves below are played by hand for both sides
  Play({{E2, E4}, {E7, E5}, {G1, F3}, {B8, C6}});
  window_->BackClick();
  window_->BackClick();
  window_->BackClick();  // Black, the computer, to move after 1. e4
  Settle();
  EXPECT_EQ(Kept().Shown, 1u);

  Open();
  EXPECT_EQ(Board().CurrentMove(), 1);
  EXPECT_FALSE(Board().WhiteToMove());
  EXPECT_EQ(window_->MoveList->HalfMoveCount(), 4);
  EXPECT_EQ(window_->MoveList->Marked(), 0);
  EXPECT_EQ(window_->WhoseMoveLine->text(), "COMPUTER TO MOVE - PLAY");
  // Shown and painted, its posted calls run: the computer has looked, or is parked, and has not
  // searched; it searches again only when something wakes it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Board().FirstPaintDone(); }, 30000));
  ASSERT_TRUE(WaitUntilComputerRests());
  EXPECT_EQ(Board().EngineThread().Searches(), 0u) << "the computer cut the game it was shown";
  EXPECT_EQ(Board().Record().RecordEndMove, 3);
  EXPECT_FALSE(window_->ResultBanner->isVisible());
}

TEST_F(AutosaveTest, ADamagedAutosaveIsSetAsideAndANewGameStarts) {
  const struct {
    const char* name;
    const char* text;  // nullptr: a folder stands where the file should be
    const char* reason;
  } cases[] = {
      {"not a game", "[Event \"x\"", "is not closed"},
      {"an illegal move", "1. e4 e4", "line 1"},
      {"a bad tag", "[BrenvikLevel \"EASY\"]\n\n1. e4", "\"EASY\" is not a level"},
      {"unreadable", nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetKeptGame();
    if (c.text)
      Keep(c.text);
    else
      ASSERT_TRUE(QDir().mkpath(AutosavePath()));
    testing::internal::CaptureStderr();
    Open();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(window_->RestoredGame());
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(Board().Position(), std::string(InitialFenPosition().Position.Board.data() + 1, 64));
    EXPECT_EQ(window_->MoveList->HalfMoveCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(AutosavePath()));
    const QStringList aside =
        QFileInfo(AutosavePath()).dir().entryList({"autosave.pgn.damaged-*"}, QDir::AllEntries);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(AutosavePath().toStdString()), std::string::npos) << said;
    EXPECT_NE(said.find(aside.front().toStdString()), std::string::npos) << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
  }
}

TEST_F(AutosaveTest, AnUnwritableDataFolderWarnsOnceAndPlayGoesOn) {
  // A file stands where the data folder should be.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
  QFile blocker(folder);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  testing::internal::CaptureStderr();
  window_->PlayWhiteClick();
  Settle();
  ASSERT_TRUE(Board().UserMove(E2, E4));
  ASSERT_TRUE(WaitFor([&] { return HalfMovesPlayed() == 2; }));
  ASSERT_TRUE(Board().UserMove(D2, D4));
  ASSERT_TRUE(WaitFor([&] { return HalfMovesPlayed() == 4; }));
  window_->BackClick();
  Settle();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("autosave.pgn"), std::string::npos) << said;
  EXPECT_TRUE(window_->SaveFailing());
  EXPECT_TRUE(window_->WhoseMoveLine->text().contains("NOT KEPT"))
      << window_->WhoseMoveLine->text().toStdString();

  // Once the folder can be written again, the game is kept and the note goes.
  ASSERT_TRUE(QFile::remove(folder));
  window_->NextClick();
  Settle();
  EXPECT_FALSE(window_->SaveFailing());
  EXPECT_EQ(window_->WhoseMoveLine->text(), "WHITE TO MOVE");
  EXPECT_EQ(Kept().Game.Moves.size(), 4u);
}

TEST_F(AutosaveTest, TheGameIsWrittenAfterAMovesEventsNotInsideThem) {
  window_->PlayWhiteClick();
  Settle();
  ASSERT_EQ(Kept().Game.Moves.size(), 0u);
  // From a move's first event to its last, the person's and the engine's (inside its synchronous
  // call), the file stays as it was; it holds each move once the move is complete.
  const auto keptText = [] {
    std::string text;
    QString error;
    LoadTextFile(AutosavePath(), text, error);
    return text;
  };
  std::string atMoveStart;
  int movesChecked = 0;
  const auto legalMove = Board().OnLegalMove;
  Board().OnLegalMove = [&](ChessGame* sender, Square from, Square to) {
    atMoveStart = keptText();
    legalMove(sender, from, to);
  };
  const auto paint = Board().OnPaint;
  Board().OnPaint = [&](ChessGame* sender) {
    if (paint) paint(sender);
    if (!Board().MoveInProgress()) return;
    EXPECT_EQ(keptText(), atMoveStart) << "written inside move " << movesChecked + 1;
    ++movesChecked;
  };
  ASSERT_TRUE(Board().UserMove(E2, E4));
  ASSERT_TRUE(WaitFor([&] { return movesChecked == 2; }));
  Settle();
  EXPECT_EQ(Kept().Game.Moves.size(), 2u);
}

// A handler that runs an event loop inside a move (as a dialog would) meets the posted write
// while the move is still being made: the write waits, on the window's clock, and is made once
// its time comes with the move complete.
TEST_F(AutosaveTest, AWriteMetInsideAMoveWaitsForItsEnd) {
  FakeTime time;
  window_->SetTimeSource(time);
  window_->TwoPlayersClick();
  Settle();
  ASSERT_EQ(Kept().Game.Moves.size(), 0u);
  const auto legalMove = Board().OnLegalMove;
  bool nested = false;
  Board().OnLegalMove = [&](ChessGame* sender, Square from, Square to) {
    legalMove(sender, from, to);
    QCoreApplication::processEvents();  // the posted write runs here, inside the move
    nested = Board().MoveInProgress();
  };
  ASSERT_TRUE(Board().PerformMove(E2, E4));
  Board().OnLegalMove = legalMove;
  ASSERT_TRUE(nested);
  Settle();
  EXPECT_EQ(Kept().Game.Moves.size(), 0u) << "written inside the move";
  EXPECT_EQ(time.Waiting(), 1);
  time.Advance(49);
  Settle();
  EXPECT_EQ(Kept().Game.Moves.size(), 0u) << "written before its time";
  time.Advance(1);
  Settle();
  EXPECT_EQ(Kept().Game.Moves.size(), 1u);
  EXPECT_EQ(time.Waiting(), 0);
}

}  // namespace
