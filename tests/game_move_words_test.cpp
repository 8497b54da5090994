// Half-moves in plain words: every kind of move as a listener hears it.
#include <gtest/gtest.h>

#include <string>

#include "game/fen.h"
#include "game/move_words.h"

namespace {

// MoveInWords gets only the position before the move and the move itself, so captures, check and
// mate have to be worked out from those two.
TEST(MoveWords, NamesSideAndPieceAndSquaresForEveryKindOfMove) {
  struct Case {
    const char* fen;
    const char* move;
    const char* words;
  };
  // Castling is given as the king's own step, e1g1 or e8c8. In the en passant row f6 is empty on
  // the board and only the FEN's en passant field names it, yet the words still report a pawn
  // taken there.
  const Case cases[] = {
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", "g8f6",
       "Black: knight g8 to f6"},
      {"rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2", "e4d5",
       "White: pawn e4 takes pawn d5"},
      {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3", "e5f6",
       "White: pawn e5 takes pawn f6 en passant"},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", "White: castles kingside"},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", "Black: castles queenside"},
      {"8/8/8/8/8/8/3p4/k3K3 b - - 0 1", "d2d1q", "Black: pawn d2 to d1, promotes to queen, check"},
      {"1n5k/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8n",
       "White: pawn a7 takes knight b8, promotes to knight"},
      {"r1bqkbnr/pppp1ppp/2n5/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 0 4", "h5f7",
       "White: queen h5 takes pawn f7, checkmate"},
      {"rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2", "d8h4",
       "Black: queen d8 to h4, checkmate"},
      {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "a1a8", "White: rook a1 to a8, check"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.move);
    PositionSnapshot before;
    std::string error;
    // A FEN that fails to parse ends the whole test here, since the rows' words mean nothing
    // without a position.
    ASSERT_TRUE(ParseFen(c.fen, before, error)) << error;
    EXPECT_EQ(MoveInWords(before, UciToMove(c.move).value()), c.words);
  }
}

}  // namespace
