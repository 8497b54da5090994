// The board's engine control with the real engine thread, headless: playing against the engine
// and the engine against itself, stopping and starting, the custom engine, handlers that stop
// the engine from inside its move, refused moves, and destruction in every state.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "board/chessbrd.h"
#include "tests/ui_wait.h"

namespace {

// A position text from its eight ranks, rank 8 first.
std::string Ranks(std::initializer_list<const char*> ranks) {
  std::string text;
  for (const char* r : ranks) text += r;
  return text;
}

// White: Kg1, Ra1, pawns f2 g2 h2. Black: Kg8, pawns f7 g7 h7. White mates with Ra8.
const std::string kWhiteMatesInOne = Ranks({"      k ", "     ppp", "        ", "        ",
                                            "        ", "        ", "     PPP", "R     K "});
// The same with the rook already on a8: Black, to move, is mated.
const std::string kBlackIsMated = Ranks({"R     k ", "     ppp", "        ", "        ", "        ",
                                         "        ", "     PPP", "      K "});

class EngineControl : public testing::Test {
 protected:
  EngineControl() : board(std::make_unique<TChessBrd>()) {
    board->SetAnimateMoves(false);
    board->SetSearchDepth(1);
    board->OnLegalMove = [this](ChessGame*, Square, Square) { ++moves; };
    board->Paint();  // the first paint: the control is loaded and the engine may start
  }
  std::uint64_t Searches() const { return board->EngineThread().Searches(); }
  void PlacePosition(const std::string& position, bool whiteToMove) {
    board->SetPosition(position);
    board->SetCastlingAllowed(CastleSet{});
    board->SetWhiteToMove(whiteToMove);
  }

  std::unique_ptr<TChessBrd> board;
  int moves = 0;
};

TEST_F(EngineControl, EngineRepliesToTheUsersMoveThenIdles) {
  board->SetComputerPlaysBlack(true);
  ASSERT_TRUE(board->UserMove(E2, E4));
  ASSERT_TRUE(WaitFor([&] { return moves == 2 && board->EngineThread().Idle(); }));
  EXPECT_TRUE(board->WhiteToMove());
  EXPECT_FALSE(board->Thinking());
  EXPECT_EQ(Searches(), 1u);
  ASSERT_TRUE(board->UserMove(D2, D4));
  ASSERT_TRUE(WaitFor([&] { return moves == 4 && board->EngineThread().Idle(); }));
  EXPECT_EQ(Searches(), 2u);
}

// The computer on both sides plays a whole game by itself, one search per move; at the end the
// side to move cannot move (mate, stalemate, repetition), its move is refused once, and the
// engine then waits instead of searching the same position again and again.
TEST_F(EngineControl, BothSidesPlayAGameToItsEnd) {
  bool ended = false;
  board->OnMate = [&](ChessGame*, Square, Square) { ended = true; };
  board->OnDraw = [&](ChessGame*) { ended = true; };
  // Black first: its setter's stop would otherwise cut White's first search short.
  board->SetComputerPlaysBlack(true);
  board->SetComputerPlaysWhite(true);
  ASSERT_TRUE(WaitFor(
      [&] { return ended && !board->HasLegalMove() && board->EngineThread().Idle(); }, 300000));
  EXPECT_EQ(Searches(), static_cast<std::uint64_t>(moves) + 1);
  EXPECT_FALSE(board->EngineThread().Parked());
}

TEST_F(EngineControl, StopThinkingDuringASearchDeliversNothing) {
  board->SetSearchDepth(8);
  board->SetComputerPlaysWhite(true);
  ASSERT_TRUE(WaitFor([&] { return board->Thinking(); }));
  board->StopThinking();
  EXPECT_FALSE(board->Thinking());
  EXPECT_TRUE(board->EngineThread().Parked());
  EXPECT_TRUE(board->Halted());
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(board->Position(), std::string(InitialPosition));
}

// A handler of the engine's own move that stops the engine returns at once (the engine waits in
// that very call); the thread parks at the end of its cycle.
TEST_F(EngineControl, StopThinkingFromAHandlerOfTheEnginesMove) {
  bool stoppedInside = false;
  board->OnLegalMove = [&](ChessGame*, Square, Square) {
    ++moves;
    if (board->WhiteToMove()) {  // Black, the engine, has just moved
      board->StopThinking();
      stoppedInside = true;
    }
  };
  board->SetComputerPlaysBlack(true);
  ASSERT_TRUE(board->UserMove(E2, E4));
  ASSERT_TRUE(WaitFor([&] { return board->EngineThread().Parked(); }));
  EXPECT_TRUE(stoppedInside);
  EXPECT_EQ(moves, 2);
  EXPECT_TRUE(board->Halted());
  EXPECT_FALSE(board->Thinking());
}

// After the engine's mate, GameOver is set; the handler's StopThinking, inside the engine's own
// call, returns at once all the same, and the thread parks at the end of its cycle.
TEST_F(EngineControl, StopThinkingFromOnMateParks) {
  bool mated = false;
  PlacePosition(kWhiteMatesInOne, true);
  board->SetSearchDepth(2);
  board->OnMate = [&](ChessGame*, Square, Square) {
    board->StopThinking();
    mated = true;
  };
  board->SetComputerPlaysWhite(true);
  ASSERT_TRUE(WaitFor([&] { return mated && board->EngineThread().Parked(); }));
  EXPECT_EQ(board->Board()[A8], 'R');
  EXPECT_TRUE(board->EngineThread().StopRequested());
  EXPECT_TRUE(board->Halted());
}

// The engine's promotion is played with the piece its search chose, not the board's stored
// PromotionPiece: here only a knight mates (a queen on f8 gives no check).
TEST_F(EngineControl, TheEnginesUnderpromotionIsPlayedAsSearched) {
  // White: Ka1, pawn f7. Black: Kh7 walled in by Ng8, Bh8, pawns g7 g6 h6.
  const std::string knightMates = Ranks({"      nb", "     Ppk", "      pp", "        ", "        ",
                                         "        ", "        ", "K       "});
  PlacePosition(knightMates, true);
  board->SetSearchDepth(2);
  char offered = 0;
  board->OnPromotion = [&](ChessGame*, Square, Square, char& piece) { offered = piece; };
  bool mated = false;
  board->OnMate = [&](ChessGame*, Square, Square) { mated = true; };
  board->SetComputerPlaysWhite(true);
  ASSERT_TRUE(WaitFor([&] { return moves == 1; }));
  EXPECT_EQ(board->Board()[F8], 'N');
  EXPECT_EQ(offered, 'n');
  EXPECT_TRUE(mated);
  EXPECT_EQ(board->PromotionPiece(), 'q');
}

TEST_F(EngineControl, MatedEngineSearchesOnceAndWaits) {
  PlacePosition(kBlackIsMated, false);
  board->SetComputerPlaysBlack(true);
  ASSERT_TRUE(WaitFor([&] { return Searches() == 1 && board->EngineThread().Idle(); }));
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(board->Position(), kBlackIsMated);
  // A position change wakes it; the same mate is still refused, once.
  board->SetCastlingAllowed(CastleSet{});
  ASSERT_TRUE(WaitFor([&] { return board->EngineThread().Idle(); }));
  EXPECT_EQ(Searches(), 1u);
}

// Moves and resets that happen without StartThinking still bring the engine to move.
TEST_F(EngineControl, EngineWakesWhenThePositionChangesWithoutAStart) {
  board->SetComputerPlaysBlack(true);
  ASSERT_TRUE(WaitFor([&] { return board->EngineThread().Idle(); }));
  ASSERT_TRUE(board->PerformMove(E2, E4));  // a host's own move, not UserMove
  ASSERT_TRUE(WaitFor([&] { return moves == 2; }));

  // NewGame after a mate parks the engine like any reset; started again, it sees that White
  // (the computer) is to move.
  bool mated = false;
  board->OnMate = [&](ChessGame*, Square, Square) { mated = true; };
  board->SetComputerPlaysBlack(false);
  PlacePosition(kWhiteMatesInOne, true);
  board->SetSearchDepth(2);
  board->SetComputerPlaysWhite(true);
  ASSERT_TRUE(WaitFor([&] { return mated && board->EngineThread().Idle(); }));
  ASSERT_TRUE(board->GameOver());
  moves = 0;
  board->NewGame();
  EXPECT_TRUE(board->EngineThread().Parked());
  board->StartThinking();
  ASSERT_TRUE(WaitFor([&] { return moves == 1; }));
  EXPECT_FALSE(board->WhiteToMove());
}

TEST_F(EngineControl, SearchDepthIsKeptWithinOneToEight) {
  const std::pair<int, int> cases[] = {{0, 1}, {-7, 1}, {1, 1}, {5, 5}, {8, 8}, {9, 8}, {100, 8}};
  for (const auto& [set, stored] : cases) {
    board->SetSearchDepth(set);
    EXPECT_EQ(board->SearchDepth(), stored) << set;
  }
}

class CustomEngine : public EngineControl {
 protected:
  CustomEngine() {
    board->SetCustomEngine(true);
    board->OnCalculateMove = [this](ChessGame*, Square& from, Square& to) {
      ++asked;
      EXPECT_EQ(from, None);
      EXPECT_EQ(to, None);
      from = reply.first;
      to = reply.second;
      if (haltInside) board->StopThinking();
    };
    board->OnCalculationFailed = [this](ChessGame*, Square from, Square to) {
      failures.emplace_back(from, to);
    };
  }
  // Any event posts the trigger; it runs from the event loop.
  void SendAnyEvent() {
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(board.get(), &event);
    QCoreApplication::sendPostedEvents(board.get(), QEvent::MetaCall);
  }

  std::pair<Square, Square> reply{E7, E5};
  bool haltInside = false;
  int asked = 0;
  std::vector<std::pair<Square, Square>> failures;
};

TEST_F(CustomEngine, RepliesOnTheUserInterfaceThreadAndTheEngineThreadNeverSearches) {
  board->SetComputerPlaysBlack(true);
  ASSERT_TRUE(board->UserMove(E2, E4));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(moves, 2);
  EXPECT_EQ(board->Board()[E5], 'p');
  EXPECT_TRUE(failures.empty());
  SendAnyEvent();  // White to move: the trigger does nothing
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Searches(), 0u);
}

TEST_F(CustomEngine, RefusedMoveReportsTheSquaresAndTheTriggerAsksAgain) {
  reply = {None, None};
  board->SetComputerPlaysBlack(true);
  ASSERT_TRUE(board->UserMove(E2, E4));
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], std::make_pair(None, None));
  // Black is still to move and nothing halted the engine: every event asks again.
  SendAnyEvent();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(failures.size(), 2u);
}

// Halted (set by every StopThinking, the setters' included) keeps the custom engine quiet until
// a UserMove clears it, even a refused one.
TEST_F(CustomEngine, HaltedUntilAUserMove) {
  reply = {E2, E4};
  board->SetComputerPlaysWhite(true);
  SendAnyEvent();
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(board->UserMove(E2, E5));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(board->Board()[E4], 'P');
}

TEST_F(CustomEngine, StopThinkingInsideOnCalculateMovePlaysNothing) {
  haltInside = true;
  board->SetComputerPlaysBlack(true);
  ASSERT_TRUE(board->UserMove(E2, E4));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(moves, 1);
  EXPECT_TRUE(failures.empty());
  EXPECT_TRUE(board->Halted());
}

// Destroying the board mid-search, or while the engine waits in its synchronous call with the
// move, neither hangs nor plays the move.
TEST(EngineDestruction, MidSearchOrWaitingInACallPlaysNothing) {
  for (const bool waitingInCall : {false, true}) {
    int moves = 0;
    auto board = std::make_unique<TChessBrd>();
    board->SetAnimateMoves(false);
    board->SetSearchDepth(waitingInCall ? 1 : 8);
    board->OnLegalMove = [&](ChessGame*, Square, Square) { ++moves; };
    board->Paint();
    board->SetComputerPlaysWhite(true);
    const TChessThread& engine = board->EngineThread();
    if (waitingInCall)
      ASSERT_TRUE(WaitBlocked([&] { return engine.Searches() == 1 && !engine.IsThinking(); }));
    else
      ASSERT_TRUE(WaitBlocked([&] { return engine.IsThinking(); }));
    board.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(moves, 0) << waitingInCall;
  }
}

// Many boards, each started, stopped and destroyed at random moments of its engine's work.
TEST(EngineDestruction, StartStopAndDestroyAtRandomMoments) {
  std::mt19937 random(20261216);
  for (int i = 0; i < 300; ++i) {
    auto board = std::make_unique<TChessBrd>();
    board->SetAnimateMoves(false);
    board->SetSearchDepth(1 + static_cast<int>(random() % 3));
    board->Paint();
    board->SetComputerPlaysWhite(true);
    board->SetComputerPlaysBlack(random() % 2 == 0);
    const int rounds = static_cast<int>(random() % 3);
    for (int r = 0; r < rounds; ++r) {
      const std::uint64_t target = board->EngineThread().Searches() + random() % 3;
      ASSERT_TRUE(WaitFor([&] {
        return board->EngineThread().Searches() >= target || board->EngineThread().Idle();
      }));
      board->StopThinking();
      ASSERT_TRUE(board->EngineThread().Parked());
      board->StartThinking();
    }
    // Destroyed at once, or a moment later: searching, waiting in a call, or idle.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
  }
}

}  // namespace
