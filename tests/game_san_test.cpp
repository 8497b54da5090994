// SAN written and read over the game core's positions, the legal moves and the move played on a
// position it is built on, and the move list in SAN from a game record.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "game/chess_game.h"
#include "game/fen.h"
#include "game/san.h"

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

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

TEST(San, WritesEveryKindOfMove) {
  struct Case {
    const char* fen;
    const char* move;
    const char* san;
  };
  const Case cases[] = {
      {kStart, "e2e4", "e4"},
      {kStart, "g1f3", "Nf3"},
      // Two knights reach d7: the file tells them apart.
      {"r1bqkb1r/ppp1pppp/1n3n2/3p4/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", "b6d7", "Nbd7"},
      // Two rooks on one file: the rank.
      {"4k3/8/8/8/8/4R3/8/4RK2 w - - 0 1", "e1e2", "R1e2+"},
      // Two queens on one file, then a third on the same rank: neither alone is enough.
      {"k7/8/8/8/7Q/8/8/1K5Q w - - 0 1", "h4e1", "Q4e1+"},
      {"k7/8/8/8/4Q2Q/8/8/1K5Q w - - 0 1", "h4e1", "Qh4e1+"},
      // A pinned rival does not count: Nc3 cannot move, so no disambiguation.
      {"4k3/8/8/b7/8/2N5/8/4K1N1 w - - 0 1", "g1e2", "Ne2"},
      {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3", "e5f6", "exf6"},
      {"rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2", "e4d5", "exd5"},
      {"3r2k1/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7d8n", "exd8=N"},
      {"8/P7/8/8/8/8/6kp/K7 w - - 0 1", "a7a8q", "a8=Q+"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", "O-O"},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", "O-O-O"},
      // Check and mate marks judge the position after the move, castling's rook included.
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", "Ra8+"},
      {"4k3/R7/8/8/8/8/8/1R2K3 w - - 0 1", "b1b8", "Rb8#"},
      {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "O-O+"},
      {"7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", "f1f7", "Qf7"},  // stalemate: no mark
      {"4k3/8/8/2pP4/8/8/8/4K3 w - c6 0 2", "d5c6", "dxc6"},
      {"4k3/8/8/8/K2Pp2r/8/8/8 b - d3 0 1", "e4d3", "exd3+"},  // the passed pawn opens the rank
  };
  for (const Case& c : cases) {
    const PositionSnapshot pos = FromFen(c.fen);
    EXPECT_EQ(MoveToSan(pos, Move(c.move)), c.san) << c.fen << " " << c.move;
  }
}

// A move played on a position: captures, en passant, promotion in the colour of its rank, the
// castling rook, the rights a move takes with it and the en passant square after a double step.
TEST(San, AfterMovePlaysTheMoveAsTheGameDoes) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {kStart, "e2e4", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
      {"4k3/8/8/2pP4/8/8/8/4K3 w - c6 0 1", "d5c6", "4k3/8/2P5/8/8/8/8/4K3 b - - 0 1"},
      {"4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a2a1n", "4k3/8/8/8/8/8/8/n3K3 w - - 0 1"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1c1", "r3k2r/8/8/8/8/8/8/2KR3R b kq - 0 1"},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8g8", "r4rk1/8/8/8/8/8/8/R3K2R w KQ - 0 1"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "a1a8", "R3k2r/8/8/8/8/8/8/4K2R b Kk - 0 1"},
  };
  for (const auto& [fen, move, after] : cases)
    EXPECT_EQ(ToFen(AfterMove(FromFen(fen), Move(move))), after) << fen << " " << move;
}

struct PerftRow {
  std::string fen;
  int depth;
  std::size_t leaves;
};

std::vector<PerftRow> PerftRows(int maxDepth) {
  std::vector<PerftRow> rows;
  std::ifstream in(BRENVIK_TEST_DATA "/engine-perft-cases.tsv");
  for (std::string row; std::getline(in, row);) {
    if (row.empty() || row[0] == '#') continue;
    std::stringstream fields(row);
    std::string name, fen, depth, leaves;
    std::getline(fields, name, '\t');
    std::getline(fields, fen, '\t');
    std::getline(fields, depth, '\t');
    std::getline(fields, leaves, '\t');
    if (std::stoi(depth) <= maxDepth) rows.push_back({fen, std::stoi(depth), std::stoull(leaves)});
  }
  return rows;
}

// Every legal move of a position has its own SAN, which reads back to that move.
void ExpectSanReadsBack(const PositionSnapshot& pos, const std::vector<BoardMove>& moves,
                        const std::string& where) {
  std::set<std::string> written;
  for (const BoardMove& m : moves) {
    const std::string san = MoveToSan(pos, m);
    EXPECT_TRUE(written.insert(san).second) << where << ": two moves written " << san;
    EXPECT_EQ(SanToMove(pos, san), m) << where << " " << san;
  }
}

// The perft table's leaf counts (from an independent move generator) check the legal moves and the
// moves played on the positions; the SAN of every move to depth 2 reads back to the same move.
TEST(San, EveryMoveOfThePerftPositionsToDepthTwoReadsBack) {
  const std::vector<PerftRow> rows = PerftRows(2);
  ASSERT_GT(rows.size(), 60u);
  for (const PerftRow& row : rows) {
    const PositionSnapshot root = FromFen(row.fen);
    const std::vector<BoardMove> moves = LegalMoves(root);
    if (row.depth == 1) {
      EXPECT_EQ(moves.size(), row.leaves) << row.fen;
      ExpectSanReadsBack(root, moves, row.fen);
      continue;
    }
    std::size_t leaves = 0;
    for (const BoardMove& m : moves) {
      const PositionSnapshot next = AfterMove(root, m);
      const std::vector<BoardMove> replies = LegalMoves(next);
      leaves += replies.size();
      ExpectSanReadsBack(next, replies, row.fen + " after " + MoveToUci(m));
    }
    EXPECT_EQ(leaves, row.leaves) << row.fen;
  }
}

TEST(San, ReadsWhatOtherProgramsWrite) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "0-0", "e1g1"},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "0-0-0", "e8c8"},
      {kStart, "Ng1f3", "g1f3"},
      {kStart, "Ngf3", "g1f3"},
      {kStart, "e2-e4", "e2e4"},
      {kStart, "Nf3!?", "g1f3"},
      {"rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2", "ed5", "e4d5"},
      {"rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2", "e4xd5", "e4d5"},
      {"4k3/8/8/2pP4/8/8/8/4K3 w - c6 0 2", "dxc6", "d5c6"},
      {"3r2k1/4P3/8/8/8/8/8/4K3 w - - 0 1", "exd8N", "e7d8n"},
      {"3r2k1/4P3/8/8/8/8/8/4K3 w - - 0 1", "exd8=r+", "e7d8r"},
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "Rxa8", "a1a8"},  // a capture mark that captures nothing
  };
  for (const auto& [fen, san, uci] : cases)
    EXPECT_EQ(SanToMove(FromFen(fen), san), Move(uci)) << fen << " " << san;
}

TEST(San, RefusesTextsThatNameNoSingleLegalMove) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {kStart, "e5", "'e5' is not a legal move"},
      {kStart, "Nd2", "is not a legal move"},
      {kStart, "O-O", "is not a legal move"},
      {kStart, "exd5", "is not a legal move"},
      {kStart, "Ke2", "is not a legal move"},
      {kStart, "", "'' is not a move"},
      {kStart, "nf3", "is not a move"},
      {kStart, "Nf3x", "is not a move"},
      {kStart, "Zf3", "is not a move"},
      {kStart, "e4=Q", "is not a legal move"},
      {"r1bqkb1r/ppp1pppp/1n3n2/3p4/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", "Nd7", "is ambiguous"},
      {"8/P7/8/8/8/8/6kp/K7 w - - 0 1", "a8", "is not a legal move"},  // names no piece
      {"8/P7/8/8/8/8/6kp/K7 w - - 0 1", "a8=K", "is not a move"},
      // The king one step from g1 is no castling.
      {"4k3/8/8/8/8/8/8/5K1R w - - 0 1", "O-O", "is not a legal move"},
  };
  for (const auto& [fen, san, why] : cases) {
    std::string error;
    EXPECT_EQ(SanToMove(FromFen(fen), san, error), std::nullopt) << san;
    EXPECT_THAT(error, testing::HasSubstr(why)) << san;
  }
  for (const char* text : {"e2e", "i2i4", "e7e8k", "e2e4qq"})
    EXPECT_EQ(UciToMove(text), std::nullopt) << text;
}

// A record built move by move as the game writes it, starting at any move and side.
GameRecord RecordOf(std::string_view fen, int move, std::initializer_list<const char*> uci) {
  GameRecord record;
  PositionSnapshot pos = FromFen(fen);
  record.RecordStartMove = move;
  record.RecordStartWhite = pos.WhiteToMove;
  const auto store = [&](MoveInfo& e) {
    e.PositionText.assign(pos.Board.data() + 1, kSquareCount);
    e.AllowedCastling = pos.CastlingAllowed;
    e.EnPassantSq = pos.EnPassant;
  };
  store(record.Entry(move, pos.WhiteToMove));
  for (const char* text : uci) {
    const BoardMove m = Move(text);
    MoveInfo& before = record.Entry(move, pos.WhiteToMove);
    before.OldSq = m.From;
    before.NewSq = m.To;
    if (!pos.WhiteToMove) ++move;
    pos = AfterMove(pos, m);
    store(record.Entry(move, pos.WhiteToMove));
  }
  record.RecordEndMove = move;
  record.RecordEndWhite = pos.WhiteToMove;
  return record;
}

std::vector<std::string> Texts(const std::vector<SanMoveLine>& lines) {
  std::vector<std::string> texts;
  for (const SanMoveLine& l : lines) texts.push_back(l.Text);
  return texts;
}

TEST(SanMoveList, ListsEachHalfMoveWithItsNumber) {
  const std::string black(14, ' ');
  EXPECT_EQ(Texts(SanMoveList(
                RecordOf(kStart, 1, {"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f7"}))),
            (std::vector<std::string>{"1. e4", black + "e5", "2. Qh5", black + "Nc6", "3. Bc4",
                                      black + "Nf6", "4. Qxf7#"}));
  // A record that starts with Black to move numbers its first line "12... ".
  const std::vector<SanMoveLine> lines =
      SanMoveList(RecordOf("4k3/P7/8/8/8/8/8/4K2R b K - 0 12", 12, {"e8d7", "a7a8n", "d7e6"}));
  EXPECT_EQ(Texts(lines), (std::vector<std::string>{"12... Kd7", "13. a8=N", black + "Ke6"}));
  EXPECT_EQ(lines[1].Move, 13);
  EXPECT_TRUE(lines[1].White);
  EXPECT_EQ(lines[1].San, "a8=N");
  EXPECT_TRUE(SanMoveList(RecordOf(kStart, 1, {})).empty());
}

// The list of a real game reads its promotion pieces from the positions the game recorded.
TEST(SanMoveList, FollowsTheGamesRecord) {
  ChessGame game;
  game.SetPromotionPiece('r');
  for (auto [from, to] : {std::pair{H2, H4},
                          {G7, G5},
                          {H4, G5},
                          {H7, H6},
                          {G5, H6},
                          {G8, F6},
                          {H6, H7},
                          {F6, G8},
                          {H7, G8}})
    ASSERT_TRUE(game.PerformMove(from, to));
  std::vector<std::string> sans;
  for (const SanMoveLine& l : SanMoveList(game.Record())) sans.push_back(l.San);
  EXPECT_EQ(sans, (std::vector<std::string>{"h4", "g5", "hxg5", "h6", "gxh6", "Nf6", "h7", "Ng8",
                                            "hxg8=R"}));
  game.StepBack();
  game.StepBack();
  EXPECT_EQ(SanMoveList(game.Record()).size(), 9u) << "whatever position is shown";
}

}  // namespace
