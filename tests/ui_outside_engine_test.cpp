// The board's outside engine: a move asked for with a ticket and delivered later, played like the
// built-in engine's, withdrawn by any stop or change of the position.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>
#include <vector>

#include "board/chessbrd.h"
#include "tests/ui_wait.h"

namespace {

class OutsideEngine : public testing::Test {
 protected:
  OutsideEngine() : board(std::make_unique<TChessBrd>()) {
    board->SetAnimateMoves(false);
    board->SetOutsideEngine(true);
    board->OnLegalMove = [this](ChessGame*, Square, Square) { ++moves; };
    board->OnRequestMove = [this](TChessBrd*, unsigned ticket) { tickets.push_back(ticket); };
    board->OnWithdrawMove = [this](TChessBrd*) { ++withdrawn; };
  }
  unsigned LastTicket() const { return tickets.empty() ? 0 : tickets.back(); }

  std::unique_ptr<TChessBrd> board;
  std::vector<unsigned> tickets;
  int moves = 0;
  int withdrawn = 0;
};

TEST_F(OutsideEngine, AsksOnceLoadedAndPlaysTheDeliveredMoveAsTheComputers) {
  board->SetComputerPlaysWhite(true);
  EXPECT_TRUE(tickets.empty());  // not before the first paint
  board->Paint();                // it asks once the paint is over
  QCoreApplication::sendPostedEvents();
  ASSERT_EQ(tickets.size(), 1u);
  EXPECT_TRUE(board->Thinking());
  EXPECT_EQ(board->DeliverMove(LastTicket(), E2, E4), TChessBrd::TDelivery::Accepted);
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(board->Board()[E4], 'P');
  EXPECT_FALSE(board->Thinking());
  EXPECT_EQ(tickets.size(), 1u);  // Black is the person's
  ASSERT_TRUE(board->UserMove(E7, E5));
  ASSERT_EQ(tickets.size(), 2u);
  EXPECT_EQ(board->DeliverMove(tickets[0], G1, F3), TChessBrd::TDelivery::Stale);
  EXPECT_EQ(board->DeliverMove(LastTicket(), G1, F3), TChessBrd::TDelivery::Accepted);
  EXPECT_EQ(board->EngineThread().Searches(), 0u);
  EXPECT_EQ(withdrawn, 0);
}

TEST_F(OutsideEngine, AMoveThatIsNotLegalThereChangesNothingAndTheRequestStaysOpen) {
  board->Paint();
  board->SetComputerPlaysWhite(true);
  const std::string before = board->Position();
  struct Case {
    Square from, to;
    char promotion;
  };
  for (const Case& c :
       {Case{E2, E5, 0}, Case{E7, E5, 0}, Case{None, None, 0}, Case{E1, E2, 0}, Case{A1, A1, 0}}) {
    EXPECT_EQ(board->DeliverMove(LastTicket(), c.from, c.to, c.promotion),
              TChessBrd::TDelivery::Illegal);
  }
  EXPECT_EQ(board->Position(), before);
  EXPECT_TRUE(board->Thinking());
  EXPECT_EQ(moves, 0);
}

TEST_F(OutsideEngine, AnyStopOrNewPositionWithdrawsTheRequest) {
  board->Paint();
  board->SetComputerPlaysWhite(true);
  const unsigned first = LastTicket();
  board->StopThinking();
  EXPECT_EQ(withdrawn, 1);
  EXPECT_TRUE(board->EngineStopped());
  EXPECT_FALSE(board->Thinking());
  EXPECT_EQ(board->DeliverMove(first, E2, E4), TChessBrd::TDelivery::Stale);
  EXPECT_EQ(moves, 0);
  board->StartThinking();  // PLAY
  ASSERT_EQ(tickets.size(), 2u);
  // A host that sets a position without stopping first: the old request is stale.
  board->SetWhiteToMove(false);
  EXPECT_EQ(withdrawn, 2);
  EXPECT_EQ(board->DeliverMove(tickets[1], E2, E4), TChessBrd::TDelivery::Stale);
  EXPECT_EQ(moves, 0);
}

// The computer plays both sides: the next request comes once the delivered move and its events
// are over, and a mate ends the asking.
TEST_F(OutsideEngine, BothSidesAlternateUntilMate) {
  board->Paint();
  board->SetComputerPlaysBlack(true);
  board->SetComputerPlaysWhite(true);
  const std::vector<std::pair<Square, Square>> foolsMate{{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}};
  for (const auto& [from, to] : foolsMate) {
    ASSERT_TRUE(WaitFor([&] { return board->Thinking(); }));
    ASSERT_EQ(board->DeliverMove(LastTicket(), from, to), TChessBrd::TDelivery::Accepted);
  }
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(moves, 4);
  EXPECT_EQ(board->Outcome(), GameOutcome::BlackMates);
  EXPECT_FALSE(board->Thinking());
  EXPECT_EQ(tickets.size(), 4u);
}

}  // namespace
