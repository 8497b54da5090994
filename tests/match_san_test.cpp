// SAN written and read over the game core's positions, and the legal moves it is built on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "match/san.h"
#include "uci/fen.h"

namespace {

PositionSnapshot FromFen(std::string_view fen) {
  PositionSnapshot pos;
  std::string error;
  EXPECT_TRUE(ParseFen(fen, pos, error)) << error;
  return pos;
}

BoardMove Move(std::string_view uci) {
  return UciToMove(uci).value();
}

TEST(San, WritesEveryKindOfMove) {
  struct Case {
    const char* fen;
    const char* move;
    const char* san;
  };
  const Case cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4", "e4"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "g1f3", "Nf3"},
      // Two knights reach d7: the file tells them apart.
      {"r1bqkb1r/ppp1pppp/1n3n2/3p4/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", "b6d7", "Nbd7"},
      // Two rooks on one file: the rank.
      {"4k3/8/8/8/8/4R3/8/4RK2 w - - 0 1", "e1e2", "R1e2"},
      // Two queens on one file, then a third on the same rank: neither alone is enough.
      {"k7/8/8/8/7Q/8/8/1K5Q w - - 0 1", "h4e1", "Q4e1"},
      {"k7/8/8/8/4Q2Q/8/8/1K5Q w - - 0 1", "h4e1", "Qh4e1"},
      // A pinned rival does not count: Nc3 cannot move, so no disambiguation.
      {"4k3/8/8/b7/8/2N5/8/4K1N1 w - - 0 1", "g1e2", "Ne2"},
      {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3", "e5f6", "exf6"},
      {"rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2", "e4d5", "exd5"},
      {"3r2k1/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7d8n", "exd8=N"},
      {"8/P7/8/8/8/8/6kp/K7 w - - 0 1", "a7a8q", "a8=Q"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", "O-O"},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", "O-O-O"},
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", "Ra8"},
  };
  for (const Case& c : cases) {
    const PositionSnapshot pos = FromFen(c.fen);
    EXPECT_EQ(MoveToSan(pos, Move(c.move)), c.san) << c.fen << " " << c.move;
  }
}

TEST(San, MarksCheckAndMate) {
  // After the move, the side to move is the one that may be in check.
  EXPECT_EQ(CheckSuffix(FromFen("R3k3/8/4K3/8/8/8/8/8 b - - 0 1")), "#");
  EXPECT_EQ(CheckSuffix(FromFen("R3k3/8/8/8/8/8/8/4K3 b - - 0 1")), "+");
  EXPECT_EQ(CheckSuffix(FromFen("4k3/8/8/8/8/8/8/R3K3 b - - 0 1")), "");
  EXPECT_EQ(CheckSuffix(FromFen("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1")), "");  // stalemate
}

// The number of legal moves, as any other move generator counts them (perft 1).
TEST(San, ListsTheLegalMovesAndReadsEachOneBack) {
  const std::pair<const char*, std::size_t> cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 20},
      {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 48},
      {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 14},
      {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 6},
      {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 44},
      {"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 46},
  };
  for (const auto& [fen, count] : cases) {
    const PositionSnapshot pos = FromFen(fen);
    const std::vector<BoardMove> moves = LegalMoves(pos);
    EXPECT_EQ(moves.size(), count) << fen;
    std::set<std::string> written;
    for (const BoardMove& m : moves) {
      const std::string san = MoveToSan(pos, m);
      EXPECT_TRUE(written.insert(san).second) << fen << ": two moves written " << san;
      EXPECT_EQ(SanToMove(pos, san + "+"), m) << fen << " " << san;
    }
  }
}

TEST(San, RefusesTextsThatNameNoLegalMove) {
  const PositionSnapshot start =
      FromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  for (const char* text : {"e5", "Nd2", "O-O", "", "Ke2", "exd5", "nf3"}) {
    EXPECT_EQ(SanToMove(start, text), std::nullopt) << text;
  }
  for (const char* text : {"e2e", "i2i4", "e7e8k", "e2e4qq"}) {
    EXPECT_EQ(UciToMove(text), std::nullopt) << text;
  }
}

}  // namespace
