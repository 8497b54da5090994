// The clock of a game on time, on a time source the test moves by hand: who runs when, the
// increment, the times kept per half-move and taken back, the flag; and what a fallen flag
// means by the material on the board.
#include <gtest/gtest.h>

#include "fen_read.h"
#include "game/chess_clock.h"
#include "game/time_forfeit.h"
#include "game_recorder.h"

// Failure messages show both times.
void PrintTo(const ClockTimes& t, std::ostream* os) {
  *os << "{White " << t.WhiteMs << " ms, Black " << t.BlackMs << " ms}";
}

namespace {

class ChessClockTest : public testing::Test {
 protected:
  double now = 5000;  // any origin
  ChessClock clock{[this] { return now; }};
};

TEST_F(ChessClockTest, RunsTheSideToMoveAndAddsTheIncrementAfterItsMove) {
  clock.Reset(TimeControl{60'000, 2000});
  now += 10'000;
  EXPECT_EQ(clock.Now(), (ClockTimes{60'000, 60'000})) << "nothing runs before it is started";
  clock.MoveCompleted(1, /*whiteMoved=*/true);  // White's first move, made with no clock running
  EXPECT_EQ(clock.Now(), (ClockTimes{62'000, 60'000}));
  clock.Run(false);
  now += 4500;
  EXPECT_DOUBLE_EQ(clock.Left(false), 55'500);
  EXPECT_EQ(clock.Running(), false);
  clock.MoveCompleted(2, false);
  EXPECT_EQ(clock.Running(), std::nullopt) << "the host starts the next side";
  EXPECT_EQ(clock.Now(), (ClockTimes{62'000, 57'500}));
  clock.Run(true);
  now += 1000;
  clock.Stop();  // a pause: the time run so far is taken, nothing more
  now += 60'000;
  clock.Run(true);
  now += 1000;
  clock.MoveCompleted(3, true);
  EXPECT_EQ(clock.History(),
            (std::vector<ClockTimes>{
                {60'000, 60'000}, {62'000, 60'000}, {62'000, 57'500}, {62'000, 57'500}}));
}

TEST_F(ChessClockTest, AMoveFromAnEarlierPlyTakesItsTimesBack) {
  clock.Reset(TimeControl{60'000, 0});
  clock.MoveCompleted(1, true);
  for (std::size_t ply = 2; ply <= 4; ++ply) {
    const bool white = ply % 2 == 1;
    clock.Run(white);
    now += 1000 * ply;
    clock.MoveCompleted(ply, white);
  }
  ASSERT_EQ(clock.Now(), (ClockTimes{57'000, 54'000}));
  EXPECT_EQ(clock.At(2), (ClockTimes{60'000, 58'000}));
  EXPECT_EQ(clock.At(99), clock.At(4)) << "past the end: the last times";
  // Back to ply 2 (White to move) and a different move: ply 3 is replayed from ply 2's times.
  clock.MoveCompleted(3, true);
  EXPECT_EQ(clock.Now(), (ClockTimes{60'000, 58'000}));
  EXPECT_EQ(clock.History().size(), 4u);
  clock.Run(false);
  now += 500;
  EXPECT_DOUBLE_EQ(clock.Left(false), 57'500);
}

TEST_F(ChessClockTest, TheFlagFallsAtZeroAndTheTimeNeverGoesBelow) {
  clock.Reset(TimeControl{60'000, 0});
  clock.MoveCompleted(1, true);
  clock.Run(false);
  now += 59'999;
  EXPECT_EQ(clock.Flagged(), std::nullopt);
  EXPECT_DOUBLE_EQ(*clock.UntilFlag(), 1);
  now += 1;
  EXPECT_EQ(clock.Flagged(), false) << "Black's flag";
  now += 10'000;
  EXPECT_EQ(clock.Left(false), 0);
  clock.Stop();
  EXPECT_EQ(clock.Now().BlackMs, 0);
  EXPECT_EQ(clock.Flagged(), std::nullopt) << "a stopped clock flags nothing";
  EXPECT_EQ(clock.UntilFlag(), std::nullopt);
}

TEST_F(ChessClockTest, ATimeSourceThatGoesBackChargesNothing) {
  clock.Reset(TimeControl{60'000, 0});
  clock.Run(true);
  now -= 30'000;
  EXPECT_EQ(clock.Left(true), 60'000);
  clock.Stop();
  EXPECT_EQ(clock.Now().WhiteMs, 60'000);
}

TEST_F(ChessClockTest, OffWithoutAControlAndRestoredFromKeptTimes) {
  clock.Reset(std::nullopt);
  clock.Run(true);
  EXPECT_EQ(clock.Running(), std::nullopt);
  clock.MoveCompleted(1, true);
  EXPECT_EQ(clock.History().size(), 1u);

  // Absurd kept times are clamped, never negative.
  clock.Restore(TimeControl{180'000, 2000},
                {{180'000, 180'000}, {-5, 180'000}, {-5, 2'000'000'000}});
  EXPECT_EQ(clock.Now(), (ClockTimes{0, kMaxClockMs}));
  EXPECT_EQ(clock.At(1), (ClockTimes{0, 180'000}));
  clock.Restore(TimeControl{180'000, 2000}, {{180'000, 180'000}, {182'000, 180'000}},
                ClockTimes{182'000, 170'500});
  EXPECT_EQ(clock.Now(), (ClockTimes{182'000, 170'500})) << "the side to move had run";
  clock.Restore(TimeControl{180'000, 2000}, {{180'000, 180'000}}, ClockTimes{-1, 0});
  EXPECT_EQ(clock.Running(), std::nullopt);
  clock.Run(true);
  EXPECT_EQ(clock.Flagged(), true) << "a restored side with no time left flags at once";
}

TEST(TimeForfeitTest, TheSideWithTimeLeftMustBeAbleToMate) {
  struct Case {
    const char* fen;
    bool whiteFlagged;
    GameOutcome expected;
  };
  const Case cases[] = {
      // Black has time: a bare king cannot mate, whatever White has.
      {"4k3/8/8/8/8/8/8/QQ2K3 w - - 0 1", true, GameOutcome::DrawnOnTime},
      {"4k3/8/8/8/8/8/8/QQ2K3 b - - 0 1", false, GameOutcome::BlackLosesOnTime},
      // A lone knight or bishop against a bare king cannot mate.
      {"4k3/8/8/8/8/8/8/1N2K3 w - - 0 1", false, GameOutcome::DrawnOnTime},
      {"4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", false, GameOutcome::DrawnOnTime},
      // Against any other piece it can: the piece may block its own king.
      {"4k2r/8/8/8/8/8/8/1N2K3 w - - 0 1", false, GameOutcome::BlackLosesOnTime},
      {"4k3/7p/8/8/8/8/8/2B1K3 w - - 0 1", false, GameOutcome::BlackLosesOnTime},
      {"4kn2/8/8/8/8/8/8/1N2K3 w - - 0 1", false, GameOutcome::BlackLosesOnTime},
      {"4kb2/8/8/8/8/8/8/1N2K3 w - - 0 1", false, GameOutcome::BlackLosesOnTime},
      // Two knights, or knight and bishop, can.
      {"4k3/8/8/8/8/8/8/1NN1K3 w - - 0 1", false, GameOutcome::BlackLosesOnTime},
      {"4k3/8/8/8/8/8/8/1NB1K3 w - - 0 1", false, GameOutcome::BlackLosesOnTime},
      // Kings and bishops only: all on one colour cannot, both colours can.
      {"4kb2/8/8/8/8/8/8/2B1K3 w - - 0 1", false, GameOutcome::DrawnOnTime},
      {"4k3/8/8/8/8/8/8/B1B1K3 w - - 0 1", false, GameOutcome::DrawnOnTime},
      {"2b1k3/8/8/8/8/8/8/2B1K3 w - - 0 1", false, GameOutcome::BlackLosesOnTime},
      {"2b1k3/8/8/8/8/8/8/2B1K3 w - - 0 1", true, GameOutcome::WhiteLosesOnTime},
      // A pawn, rook or queen can always.
      {"4k3/8/8/8/8/8/P7/4K3 w - - 0 1", false, GameOutcome::BlackLosesOnTime},
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", false, GameOutcome::BlackLosesOnTime},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", true,
       GameOutcome::WhiteLosesOnTime},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeForfeitOutcome(Read(c.fen).Position.Board, c.whiteFlagged), c.expected)
        << c.fen << (c.whiteFlagged ? ", White's flag" : ", Black's flag");
  }
}

}  // namespace
