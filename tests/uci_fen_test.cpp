/*
 * Checks the FEN reader and writer mainly through tables of named cases. One table pairs accepted
 * texts with what ToFen must give back, so whatever ParseFen tolerates or drops shows in the
 * written result; the other pairs rejected texts with a fragment of the expected message. Each
 * rejected text is parsed into a snapshot that already holds the start position, which shows
 * whether a failed read changes it. One test looks at the snapshot's cells directly, since a round
 * trip cannot reveal a mistake that reader and writer share.
 */
#include <gtest/gtest.h>

#include "uci/bench_positions.h"
#include "uci/fen.h"

namespace {

struct RoundTrip {
  // Becomes the last part of the test's name, so it must be unique within its table and hold only
  // letters, digits and underscores.
  const char* name;
  const char* fen;
  const char* written;  // what ToFen gives back for the position read
};

// Clocks are dropped, unsupported castling rights and impossible en passant squares too.
const RoundTrip kRoundTrips[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
     "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
    {"clocks_absent", "4k3/8/8/8/8/8/8/4K3 b - -", "4k3/8/8/8/8/8/8/4K3 b - - 0 1"},
    {"clocks_read_and_ignored", "4k3/8/8/8/8/8/8/4K3 w - - 37 80", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
    {"extra_blanks", "  4k3/8/8/8/8/8/8/4K3   w  -  - ", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
    {"castling_any_order", "r3k2r/8/8/8/8/8/8/R3K2R w qkQK - 0 1",
     "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"},
    {"castling_rook_missing", "r3k3/8/8/8/8/8/8/4K2R w KQkq - 0 1",
     "r3k3/8/8/8/8/8/8/4K2R w Kq - 0 1"},
    {"castling_king_moved", "r3k2r/8/8/8/8/8/8/R4K1R w KQkq - 0 1",
     "r3k2r/8/8/8/8/8/8/R4K1R w kq - 0 1"},
    {"castling_wrong_colour", "R3k2r/8/8/8/8/8/8/r3K2R w KQkq - 0 1",
     "R3k2r/8/8/8/8/8/8/r3K2R w Kk - 0 1"},
    {"en_passant_kept", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
     "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
    {"en_passant_black_pushed", "4k3/8/8/2pP4/8/8/8/4K3 w - c6 0 2",
     "4k3/8/8/2pP4/8/8/8/4K3 w - c6 0 1"},
    {"en_passant_without_pawn", "4k3/8/8/3P4/8/8/8/4K3 w - c6 0 2",
     "4k3/8/8/3P4/8/8/8/4K3 w - - 0 1"},
    {"en_passant_square_occupied", "4k3/8/2n5/2pP4/8/8/8/4K3 w - c6 0 2",
     "4k3/8/2n5/2pP4/8/8/8/4K3 w - - 0 1"},
    {"en_passant_start_occupied", "4k3/2n5/8/2pP4/8/8/8/4K3 w - c6 0 2",
     "4k3/2n5/8/2pP4/8/8/8/4K3 w - - 0 1"},
    // Positions that never arise in play are read as written; the engine copes with them.
    {"no_kings_pawn_on_last_rank", "P7/8/8/8/8/8/8/7p w - - 0 1", "P7/8/8/8/8/8/8/7p w - - 0 1"},
};

class FenRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(FenRoundTrip, ReadsAndWritesBack) {
  PositionSnapshot position;
  std::string error;
  // A failed read ends the case here, because writing back an unfilled snapshot would only add a
  // misleading second failure.
  ASSERT_TRUE(ParseFen(GetParam().fen, position, error)) << error;
  EXPECT_EQ(ToFen(position), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Fen, FenRoundTrip, testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Fen, FillsTheSnapshotCells) {
  PositionSnapshot position;
  std::string error;
  ASSERT_TRUE(ParseFen("r3k2r/8/8/8/3pP3/8/8/R3K2R b KQk e3 5 20", position, error)) << error;
  // Squares run from a8 to h1 and start at cell 1. The black pawn on d4 has index 4 * 8 + 3 = 35
  // in this text and so lies in cell 36.
  EXPECT_EQ(std::string_view(position.Board.data() + 1, kSquareCount),
            "r   k  r                           pP                   R   K  R");
  EXPECT_EQ(position.Board[0], ' ');
  EXPECT_EQ(position.Board[kBoardCells - 1], '\0');
  EXPECT_FALSE(position.WhiteToMove);
  // Black's king and a8 rook stand at home, but the text has no 'q': a right that is not written
  // must not be inferred from the pieces.
  EXPECT_EQ(position.CastlingAllowed, (CastleSet{WhiteKingSide, WhiteQueenSide, BlackKingSide}));
  EXPECT_EQ(position.EnPassant, E3);
}

struct BadFen {
  const char* name;
  const char* fen;
  const char* error;  // a part of the message
};

// Digits and pieces together fill a rank: "4K2" makes 4 + 1 + 2 = 7 squares, "4K3p" makes 9. Ranks
// are numbered from the top of the board, so the second group is rank 7. The fragments also pin
// which complaint is made: '9' is an invalid character, not an overlong rank.
const BadFen kBadFens[] = {
    {"empty", "", "4 to 6 fields"},
    {"too_few_fields", "8/8/8/8/8/8/8/8 w -", "4 to 6 fields"},
    {"too_many_fields", "8/8/8/8/8/8/8/8 w - - 0 1 x", "4 to 6 fields"},
    {"short_rank", "4k3/8/8/8/8/8/8/4K2 w - -", "rank 1 has 7 squares"},
    {"short_inner_rank", "4k3/7/8/8/8/8/8/4K3 w - -", "rank 7 has 7 squares"},
    {"long_rank", "4k3/8/8/8/8/8/8/4K3p w - -", "rank 1 has more than 8"},
    {"long_rank_by_digit", "4k4/8/8/8/8/8/8/4K3 w - -", "rank 8 has more than 8"},
    {"two_digits", "44/8/8/8/8/8/8/4K3 w - -", "two digits"},
    {"nine_ranks", "8/8/8/8/8/8/8/8/8 w - -", "more than 8 ranks"},
    {"seven_ranks", "8/8/8/8/8/8/8 w - -", "7 ranks"},
    {"bad_letter", "4k3/8/8/8/8/8/8/4X3 w - -", "invalid character 'X'"},
    {"digit_zero", "4k3/08/8/8/8/8/8/4K3 w - -", "invalid character '0'"},
    {"digit_nine", "9/8/8/8/8/8/8/8 w - -", "invalid character '9'"},
    {"bad_side", "4k3/8/8/8/8/8/8/4K3 x - -", "side to move"},
    {"bad_castling_letter", "4k3/8/8/8/8/8/8/4K3 w KX -", "invalid letter 'X'"},
    {"repeated_castling_letter", "r3k2r/8/8/8/8/8/8/R3K2R w KK -", "repeats 'K'"},
    {"en_passant_not_a_square", "4k3/8/8/8/8/8/8/4K3 w - e9", "not a square"},
    {"en_passant_upper_case", "4k3/8/8/8/8/8/8/4K3 w - E6", "not a square"},
    {"en_passant_wrong_rank", "4k3/8/8/8/8/8/8/4K3 w - e4", "rank 6"},
    {"en_passant_wrong_side", "4k3/8/8/8/4P3/8/8/4K3 w - e3", "rank 6 with White"},
    {"bad_clock", "4k3/8/8/8/8/8/8/4K3 w - - x 1", "halfmove clock"},
    {"negative_move_number", "4k3/8/8/8/8/8/8/4K3 w - - 0 -1", "move number"},
};

class FenRejects : public testing::TestWithParam<BadFen> {};

TEST_P(FenRejects, ExplainsAndLeavesThePositionAlone) {
  PositionSnapshot position;
  std::string error;
  ASSERT_TRUE(ParseFen(kStartFen, position, error));
  EXPECT_FALSE(ParseFen(GetParam().fen, position, error));
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
  // An exact comparison works because kStartFen ends in "0 1", the clocks that ToFen writes.
  EXPECT_EQ(ToFen(position), kStartFen);
}

INSTANTIATE_TEST_SUITE_P(Fen, FenRejects, testing::ValuesIn(kBadFens),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BenchPositions, AreReadAndWrittenBackUnchanged) {
  for (std::string_view fen : BenchPositions()) {
    PositionSnapshot position;
    std::string error;
    ASSERT_TRUE(ParseFen(fen, position, error)) << fen << ": " << error;
    const std::string written = ToFen(position);
    // The clocks differ; everything before them must be identical.
    const auto fourFields = [](std::string_view f) {
      std::size_t at = 0;
      // Finds the fourth blank, where the clocks begin: in "4k3/8/8/8/8/8/8/4K3 b - - 0 1" the
      // blanks are at 19, 21, 23 and 25, so 25 characters are kept. Without clocks the last find
      // gives npos and substr keeps the whole text. Fields must be separated by single blanks.
      for (int i = 0; i < 4; ++i) at = f.find(' ', at + 1);
      return f.substr(0, at);
    };
    EXPECT_EQ(fourFields(written), fourFields(fen));
  }
}

}  // namespace
