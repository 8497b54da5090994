// The board's engine control under the orders of calls that hosts really make: a new game or a
// step back after a finished game, stops from queued calls and timers, moves delivered to a
// position that is gone, deferred deletion, teardown with the custom engine, and a first paint
// that happens inside a move's glide. Each waits for a state (the engine parked or idle).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "board/chessbrd.h"
#include "tests/ui_wait.h"

namespace {

// White: Kg1, Ra1, pawns f2 g2 h2. Black: Kg8, pawns f7 g7 h7. White mates with Ra8.
const std::string kWhiteMatesInOne = std::string("      k ") + "     ppp" + "        " +
                                     "        " + "        " + "        " + "     PPP" + "R     K ";

class EngineOrder : public testing::Test {
 protected:
  EngineOrder() : board(std::make_unique<TChessBrd>()) {
    board->SetAnimateMoves(false);
    board->SetSearchDepth(1);
    board->OnLegalMove = [this](ChessGame*, Square, Square) { ++moves; };
    board->OnMate = [this](ChessGame*, Square, Square) { ++mates; };
    board->Paint();
  }
  const TChessThread& Engine() const { return board->EngineThread(); }
  // The computer plays White from a mate in one, at each depth, and mates.
  void LetTheComputerMate(int depth) {
    board->SetPosition(kWhiteMatesInOne);
    board->SetCastlingAllowed(CastleSet{});
    board->SetWhiteToMove(true);
    board->SetSearchDepth(depth);
    board->SetComputerPlaysWhite(true);
    ASSERT_TRUE(WaitFor([&] { return mates == 1 && Engine().Idle(); }));
    ASSERT_TRUE(board->GameOver());
  }
  // The computer, to move, is started; its search ends and its move waits in the synchronous
  // call, which nothing has run.
  void StartAndWaitForTheDelivery() {
    const std::uint64_t before = Engine().Searches();
    board->SetComputerPlaysWhite(true);
    ASSERT_TRUE(WaitBlocked([&] { return Engine().Searches() > before && !board->Thinking(); }));
  }

  std::unique_ptr<TChessBrd> board;
  int moves = 0;
  int mates = 0;
};

// After a finished game, a new game with both sides played by people, or a step back to before
// the mate, must not see the engine move: the stop parks it whatever GameOver says.
TEST_F(EngineOrder, NoEngineMoveAfterAFinishedGame) {
  struct Case {
    const char* name;
    void (*after)(TChessBrd&);
    bool gameOverAfter;  // a new game is not over; a step back leaves the flag to the next move
  };
  const Case cases[] = {
      {"new game, both human",
       [](TChessBrd& b) {
         b.NewGame();
         b.SetComputerPlaysWhite(false);
         b.SetComputerPlaysBlack(false);
       },
       false},
      {"step back", [](TChessBrd& b) { ASSERT_TRUE(b.StepBack()); }, true},
  };
  for (const Case& c : cases) {
    for (int depth = 1; depth <= 3; ++depth) {
      SCOPED_TRACE(std::string(c.name) + ", depth " + std::to_string(depth));
      mates = 0;
      LetTheComputerMate(depth);
      moves = 0;
      mates = 0;
      c.after(*board);
      EXPECT_EQ(board->GameOver(), c.gameOverAfter);
      // Parked, or idle with nobody's move to make: a move it had would have arrived by then.
      ASSERT_TRUE(WaitFor([&] { return Engine().Parked() || Engine().Idle(); }));
      EXPECT_EQ(moves, 0);
      EXPECT_EQ(mates, 0);
      board->SetComputerPlaysWhite(false);
    }
  }
}

// A stop from a queued call while the engine's move already waits for the user-interface
// thread returns, drops that move and parks the engine, without the event loop's help.
TEST_F(EngineOrder, StopFromAQueuedCallWhileTheMoveWaits) {
  bool stopped = false;
  // Queued before the engine's wake-up event, so it runs first, with that event still queued.
  QMetaObject::invokeMethod(
      board.get(),
      [&] {
        board->StopThinking();
        stopped = true;
      },
      Qt::QueuedConnection);
  StartAndWaitForTheDelivery();
  ASSERT_TRUE(WaitFor([&] { return stopped; }));
  EXPECT_TRUE(Engine().Parked());
  EXPECT_EQ(moves, 0);
  EXPECT_TRUE(board->WhiteToMove());
}

// Nothing queued runs inside a stop: a timer that would start the engine again (or a person's
// click) waits until the stop has returned, so the stop never waits for a park that can't come.
TEST_F(EngineOrder, StopDispatchesNoEvent) {
  board->SetSearchDepth(8);
  board->SetComputerPlaysWhite(true);
  ASSERT_TRUE(WaitFor([&] { return board->Thinking(); }));
  bool timerRan = false;
  QTimer::singleShot(0, board.get(), [&] {
    timerRan = true;
    board->UserMove(E2, E4);
  });
  QMetaObject::invokeMethod(
      board.get(), [&] { board->StartThinking(); }, Qt::QueuedConnection);
  board->StopThinking();
  EXPECT_FALSE(timerRan);
  EXPECT_TRUE(Engine().Parked());
  EXPECT_EQ(moves, 0);
  // Then both run; the stop after them returns as promptly.
  ASSERT_TRUE(WaitFor([&] { return timerRan; }));
  board->StopThinking();
  EXPECT_TRUE(Engine().Parked());
}

// The stop after a finished search drops the move it found (the board has stopped wanting it).
TEST_F(EngineOrder, StopDropsAMoveThatWaits) {
  StartAndWaitForTheDelivery();
  board->StopThinking();
  EXPECT_EQ(moves, 0);
  EXPECT_TRUE(board->WhiteToMove());
  EXPECT_TRUE(Engine().Parked());
  // Dropped, not refused: started again, the engine searches and plays at once.
  board->StartThinking();
  ASSERT_TRUE(WaitFor([&] { return moves == 1 && Engine().Idle(); }));
}

// A move searched on a position that the host has replaced since is dropped, not played there.
TEST_F(EngineOrder, AMoveForAPositionThatIsGoneIsDropped) {
  StartAndWaitForTheDelivery();
  // The host moves a piece without a stop: the position the search saw is gone.
  ASSERT_TRUE(board->PerformMove(G1, F3));
  board->SetWhiteToMove(true);  // the setter stops: the engine is parked, its move dropped
  EXPECT_EQ(moves, 1);
  board->StartThinking();
  ASSERT_TRUE(WaitFor([&] { return moves == 2 && Engine().Idle(); }));
  EXPECT_FALSE(board->WhiteToMove());
}

// A handler's nested event loop inside a move lets the engine's waiting move arrive while the
// position is only partly made (here the castling rook has not moved yet): it is not played
// there; the engine looks again once the move is complete.
TEST_F(EngineOrder, NoDeliveryInsideAMoveStillBeingMade) {
  board->SetPosition("    k   " + std::string(48, ' ') + "R   K  R");
  board->SetCastlingAllowed(CastleSet{WhiteKingSide, WhiteQueenSide});
  board->SetWhiteToMove(true);
  bool nested = false;
  board->OnLegalMove = [&](ChessGame*, Square, Square) {
    ++moves;
    if (nested) return;
    nested = true;
    // A nested loop until the engine's waiting move has come in and been dealt with.
    ASSERT_TRUE(WaitFor([&] { return moves > 1 || Engine().Idle(); }));
  };
  StartAndWaitForTheDelivery();  // the computer's White move, found, not yet delivered
  // A host's own move, without a stop: its handler's nested loop lets the engine's move in.
  ASSERT_TRUE(board->PerformMove(E1, G1));
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(board->Position().substr(56), "R    RK ");
  EXPECT_FALSE(board->WhiteToMove());
  ASSERT_TRUE(WaitFor([&] { return Engine().Idle(); }));
  EXPECT_EQ(moves, 1);
}

// The engine thread hands the engine the game's earlier positions: a queen up, it plays on
// where, without them, its search would repeat the position a third time (e5-d5 here).
TEST_F(EngineOrder, TheEngineSeesTheGamesEarlierPositions) {
  const auto at = [](const char* name) { return SquareAt(name[0] - 'a' + 1, name[1] - '0'); };
  board->SetPosition(std::string(16, ' ') + "    k   " + std::string(32, ' ') + "   QK   ");
  board->SetCastlingAllowed(CastleSet{});
  board->SetWhiteToMove(true);
  const char* line[] = {"e1", "d2", "e6", "d5", "d2", "c3", "d5", "e5", "d1", "d4", "e5", "e6",
                        "d4", "e4", "e6", "d6", "c3", "d4", "d6", "c7", "d4", "d5", "c7", "b7",
                        "d5", "e5", "b7", "c7", "e5", "d5", "c7", "b7", "d5", "e5", "b7", "c7"};
  for (std::size_t i = 0; i < std::size(line); i += 2)
    ASSERT_TRUE(board->PerformMove(at(line[i]), at(line[i + 1]))) << line[i] << line[i + 1];
  int repetitions = 0;
  board->OnThreefoldPosition = [&](ChessGame*) { ++repetitions; };
  moves = 0;
  board->SetSearchDepth(2);
  board->SetComputerPlaysWhite(true);
  ASSERT_TRUE(WaitFor([&] { return moves == 1 && Engine().Idle(); }));
  EXPECT_EQ(repetitions, 0);
  EXPECT_NE(board->Board()[at("d5")], 'K');
}

// deleteLater: the board is gone after the deferred delete, and nothing touches it afterwards
// (the address sanitizer build sees a use after free otherwise).
TEST(EngineTeardown, DeleteLaterWithTheCustomEngine) {
  QPointer<TChessBrd> board = new TChessBrd;
  board->SetCustomEngine(true);
  board->SetComputerPlaysWhite(true);
  board->Paint();
  board->deleteLater();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(board.isNull());
  QCoreApplication::processEvents();
}

// Deleting a shown window sends its board hide and activation events; the custom engine is not
// asked for a move then (its glide would draw on the dying window).
TEST(EngineTeardown, DeletingTheWindowAsksTheCustomEngineNothing) {
  auto* window = new QWidget;
  window->resize(500, 500);
  auto* board = new TChessBrd(window);
  int asked = 0;
  board->SetCustomEngine(true);
  board->OnCalculateMove = [&](ChessGame*, Square&, Square&) { ++asked; };  // finds nothing
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  board->SetComputerPlaysWhite(true);  // halted: the custom engine waits for a UserMove
  ASSERT_FALSE(board->UserMove(E2, E5));
  // Not halted now, White (the computer) still to move: every event would ask again.
  delete window;
  QCoreApplication::processEvents();
  EXPECT_EQ(asked, 1);  // the UserMove's own start, none during the teardown
}

// Switching to the custom engine stops a running built-in search: it delivers nothing after.
TEST(EngineTeardown, SwitchingToTheCustomEngineParksTheBuiltInOne) {
  TChessBrd board;
  int moves = 0;
  board.SetAnimateMoves(false);
  board.OnLegalMove = [&](ChessGame*, Square, Square) { ++moves; };
  board.Paint();
  board.SetSearchDepth(8);
  board.SetComputerPlaysWhite(true);
  ASSERT_TRUE(WaitFor([&] { return board.Thinking(); }));
  board.SetCustomEngine(true);
  EXPECT_TRUE(board.EngineThread().Parked());
  QCoreApplication::processEvents();
  EXPECT_EQ(moves, 0);
}

// The custom engine's move glides; asked from inside a paint event it would glide inside that
// paint ("Recursive repaint detected", and crashes in the widget painter). It is asked from the
// event loop instead, and nothing repaints inside a paint.
TEST(EngineTeardown, NoMoveOrGlideInsideAPaint) {
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
  QWidget window;
  window.resize(500, 500);
  auto* board = new TChessBrd(&window);
  std::pair<Square, Square> reply{E7, E5};
  board->SetCustomEngine(true);
  board->SetComputerPlaysBlack(true);
  board->OnCalculateMove = [&](ChessGame*, Square& from, Square& to) {
    from = reply.first;
    to = reply.second;
  };
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(board->UserMove(E2, E4));  // not halted any more; the reply is played at once
  ASSERT_EQ(board->Board()[E5], 'p');
  reply = {B8, C6};
  // A host's own move: the next events (the repaint of the changed squares first) ask again.
  ASSERT_TRUE(board->PerformMove(G1, F3));
  ASSERT_TRUE(WaitFor([&] { return board->Board()[C6] == 'n'; }));
  qInstallMessageHandler(previous);
  for (const QString& w : warnings)
    EXPECT_FALSE(w.contains("Recursive repaint")) << w.toStdString();
}

}  // namespace
