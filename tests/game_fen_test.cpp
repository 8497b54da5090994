// The game's FEN: both clocks read and written and the test that a position can be played from
// (setting a game up is in game_setup_test.cpp). The form of the fields is tested with the UCI front end, which
// reads positions with the same reader (uci_fen_test.cpp).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/chess_game.h"
#include "game/fen.h"
#include "tests/fen_read.h"

namespace {

TEST(GameFen, ReadsAndWritesBothClocks) {
  const std::pair<const char*, const char*> cases[] = {
      {"4k3/8/8/8/8/8/8/4K3 b - - 37 80", "4k3/8/8/8/8/8/8/4K3 b - - 37 80"},
      {"4k3/8/8/8/8/8/8/4K3 w - -", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 12", "4k3/8/8/8/8/8/8/4K3 w - - 12 1"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 3 0", "4k3/8/8/8/8/8/8/4K3 w - - 3 1"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 99999999999", "4k3/8/8/8/8/8/8/4K3 w - - 0 2147483647"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(ToFen(Read(text)), written) << text;
  const FenPosition fen = Read("4k3/8/8/8/8/8/8/4K3 b - - 37 80");
  EXPECT_EQ(fen.HalfMoveClock, 37);
  EXPECT_EQ(fen.MoveNumber, 80);
  EXPECT_FALSE(fen.Position.WhiteToMove);
}

TEST(GameFen, PlayableWithOneKingEachNoPawnOnTheLastRanksAndNoWaitingCheck) {
  for (const char* text : {kStartFen.data(), "4k3/8/8/8/8/8/4r3/4K3 w - - 0 1",
                           "4k3/8/8/8/8/8/8/4K3 b - - 9999 10000"}) {
    std::string error;
    EXPECT_TRUE(CheckPlayable(Read(text), error)) << text << ": " << error;
  }
  const std::pair<const char*, const char*> refused[] = {
      {"8/8/8/8/8/8/8/4K3 w - - 0 1", "FEN has no Black king"},
      {"4k3/8/8/8/8/8/8/8 w - - 0 1", "FEN has no White king"},
      {"4k3/8/8/8/8/8/8/3KK3 w - - 0 1", "FEN has 2 White kings"},
      {"P3k3/8/8/8/8/8/8/4K3 w - - 0 1", "FEN has a pawn on a8"},
      {"4k3/8/8/8/8/8/8/4K2p b - - 0 1", "FEN has a pawn on h1"},
      // White to move while the Black king stands in check: Black's last move was illegal.
      {"4k3/8/8/8/8/8/8/4Kr2 b - - 0 1", "FEN has White in check with the other side to move"},
      {"4k3/4R3/8/8/8/8/8/4K3 w - - 0 1", "FEN has Black in check"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 10001", "beyond 10000"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 10001 1", "beyond 10000"},
  };
  for (const auto& [text, why] : refused) {
    std::string error;
    EXPECT_FALSE(CheckPlayable(Read(text), error)) << text;
    EXPECT_THAT(error, testing::HasSubstr(why)) << text;
  }
}

}  // namespace
