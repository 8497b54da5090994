// The engine thread's cycle without Qt: parking and resuming, idling without cycling, stopping,
// refused moves, destruction in every state, and the priority mapping.
#include <gtest/gtest.h>

#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/thread_host.h"

namespace {

using std::chrono::seconds;

TEST(ChessThread, CreatedParkedAndReadsNothingBeforeResume) {
  FakeBoard board;
  board.playsWhite = true;
  board.thread->Wake();
  EXPECT_TRUE(board.thread->Parked());
  EXPECT_FALSE(board.thread->IsThinking());
  EXPECT_EQ(board.reads, 0);
  board.Start();
  ASSERT_TRUE(board.RunUntil([&] { return board.deliveries == 1; }));
  EXPECT_EQ(board.thread->Searches(), 1u);
}

// With the person to move the thread waits for a wake instead of cycling through the
// user-interface thread; a wake makes it look again, and it searches once the computer is to move.
TEST(ChessThread, IdleThreadWaitsForAWakeAndMakesNoCalls) {
  FakeBoard board;
  board.playsBlack = true;
  board.Start();
  ASSERT_TRUE(board.RunUntil([&] { return board.thread->Idle(); }));
  EXPECT_EQ(board.reads, 1);
  board.thread->Wake();  // nothing changed: one more look, then idle again
  ASSERT_TRUE(board.RunUntil([&] { return board.reads == 2 && board.thread->Idle(); }));
  EXPECT_EQ(board.finishes, 0);
  EXPECT_EQ(board.thread->Searches(), 0u);

  board.SetWhiteToMove(false);
  ASSERT_TRUE(board.RunUntil([&] { return board.deliveries == 1 && board.thread->Idle(); }));
  EXPECT_EQ(board.thread->Searches(), 1u);
  EXPECT_TRUE(board.Position().WhiteToMove);
}

TEST(ChessThread, BothSidesPlayOnByThemselves) {
  FakeBoard board;
  board.playsWhite = true;
  board.playsBlack = true;
  board.Start();
  ASSERT_TRUE(board.RunUntil([&] { return board.deliveries >= 6; }));
  ASSERT_TRUE(board.Stop());
  EXPECT_EQ(board.thread->Searches(), static_cast<std::uint64_t>(board.deliveries));
}

// A refused move (mate, stalemate, a repeated position) is not searched again and again.
TEST(ChessThread, RefusedMoveIsNotSearchedAgainUntilThePositionChangesOrARestart) {
  FakeBoard board;
  board.refuseMoves = true;
  board.playsWhite = true;
  board.Start();
  ASSERT_TRUE(board.RunUntil([&] { return board.deliveries == 1 && board.thread->Idle(); }));
  // Read at the search's start, in the delivery (the position must still be the one searched)
  // and at the next look; the wake adds one more look, and no search.
  ASSERT_EQ(board.reads, 3);
  board.thread->Wake();
  ASSERT_TRUE(board.RunUntil([&] { return board.reads == 4 && board.thread->Idle(); }));
  EXPECT_EQ(board.thread->Searches(), 1u);

  // Black to move and the computer plays Black too: a different position is searched.
  board.playsBlack = true;
  board.SetWhiteToMove(false);
  ASSERT_TRUE(board.RunUntil([&] { return board.deliveries == 2 && board.thread->Idle(); }));

  // A stop and a new start look afresh at the same position.
  ASSERT_TRUE(board.Stop());
  board.Start();
  ASSERT_TRUE(board.RunUntil([&] { return board.deliveries == 3 && board.thread->Idle(); }));
  EXPECT_EQ(board.thread->Searches(), 3u);
}

// A move reaches the board only for the position it was searched on, and only if no stop came
// since its search read that position; otherwise it is dropped silently and not counted as a
// refusal: with nothing stopped, the thread looks again and searches the new position.
TEST(ChessThread, AMoveIsDeliveredOnlyToThePositionItWasSearchedOn) {
  struct Case {
    const char* name;
    void (*meanwhile)(FakeBoard&);
    int searchesAfter;  // searches once the thread is idle again with the person to move
  };
  const Case cases[] = {
      {"position changed", [](FakeBoard& b) { b.SetSquare(A7, ' '); }, 2},
      {"stopped and started",
       [](FakeBoard& b) {
         b.thread->SetStopRequested(true);
         b.Start();
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeBoard board;
    board.playsWhite = true;
    board.Start();
    // The search is over and its move waits in the call, which the test thread has not run.
    const auto end = std::chrono::steady_clock::now() + seconds(30);
    while (!board.CallWaiting() && std::chrono::steady_clock::now() < end)
      std::this_thread::yield();
    ASSERT_TRUE(board.CallWaiting());
    c.meanwhile(board);
    ASSERT_TRUE(board.RunUntil([&] { return board.deliveries == 1 && board.thread->Idle(); }));
    EXPECT_EQ(board.thread->Searches(), static_cast<std::uint64_t>(c.searchesAfter));
    EXPECT_EQ(board.finishes, 2);  // one per cycle: the dropped move's and the played one's
  }
}

// A board that stops the engine rejects the move waiting in the call; that is no refusal either.
TEST(ChessThread, ARejectedDeliveryIsNotARefusal) {
  FakeBoard board;
  board.playsWhite = true;
  board.rejectDeliveries = true;
  board.Start();
  ASSERT_TRUE(board.RunUntil([&] { return board.rejected >= 2; }));
  EXPECT_EQ(board.deliveries, 0);
  board.rejectDeliveries = false;
  ASSERT_TRUE(board.RunUntil([&] { return board.deliveries == 1 && board.thread->Idle(); }));
}

TEST(ChessThread, StopDuringASearchDeliversNothing) {
  FakeBoard board;
  board.depth = 30;  // far more than the test waits for
  board.playsWhite = true;
  board.Start();
  ASSERT_TRUE(board.RunUntil([&] { return board.thread->IsThinking(); }));
  ASSERT_TRUE(board.Stop());
  EXPECT_FALSE(board.thread->IsThinking());
  EXPECT_EQ(board.deliveries, 0);
  EXPECT_EQ(board.finishes, 1);
}

// Destruction in each state ends the thread without delivering a move.
TEST(ChessThread, DestructionMidSearchOrInACallDeliversNothing) {
  {
    FakeBoard board;
    board.depth = 30;
    board.playsWhite = true;
    board.Start();
    ASSERT_TRUE(board.RunUntil([&] { return board.thread->IsThinking(); }));
  }
  {
    // The test thread stops running calls once the search is over: the engine thread is then
    // blocked in (or on its way to) the delivering call when the board goes.
    FakeBoard board;
    board.playsWhite = true;
    board.Start();
    while (board.thread->Searches() == 0 || board.thread->IsThinking()) std::this_thread::yield();
    board.Cancel();
    board.thread.reset();
    EXPECT_EQ(board.deliveries, 0);
  }
  {
    FakeBoard board;  // parked, never started
  }
  {
    FakeBoard board;
    board.Start();
    ASSERT_TRUE(board.RunUntil([&] { return board.thread->Idle(); }));
  }
}

struct PriorityCase {
  TThreadPriority priority;
  int policy;
  int niceOffset;
};

class ChessThreadPriority : public testing::TestWithParam<PriorityCase> {};

TEST_P(ChessThreadPriority, AppliedToTheThreadAtTheStartOfASearch) {
  const PriorityCase c = GetParam();
  if (c.niceOffset < 0 && geteuid() != 0) GTEST_SKIP() << "raising a thread's priority needs root";
  const int baseNice = getpriority(PRIO_PROCESS, 0);
  FakeBoard board;
  board.priority = c.priority;
  board.playsWhite = true;
  board.Start();
  ASSERT_TRUE(board.RunUntil([&] { return board.deliveries == 1; }));
  EXPECT_EQ(board.observedPolicy, c.policy);
  if (c.policy != SCHED_IDLE) {
    EXPECT_EQ(board.observedNice, std::clamp(baseNice + c.niceOffset, -20, 19));
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ChessThreadPriority,
                         testing::Values(PriorityCase{tpIdle, SCHED_IDLE, 0},
                                         PriorityCase{tpLowest, SCHED_OTHER, 10},
                                         PriorityCase{tpLower, SCHED_OTHER, 5},
                                         PriorityCase{tpNormal, SCHED_OTHER, 0},
                                         PriorityCase{tpHigher, SCHED_OTHER, -5},
                                         PriorityCase{tpHighest, SCHED_OTHER, -10},
                                         PriorityCase{tpTimeCritical, SCHED_OTHER, -20}));

}  // namespace
