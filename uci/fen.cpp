/*
 * Converts between FEN text and PositionSnapshot. ParseFen splits the text into fields and passes
 * them to small parsers, stopping at the first fault with a message in `error`. Castling rights
 * and the en passant square are then fitted to the board that was read, and the ones it does not
 * support are dropped without an error. The work happens in a local snapshot copied out at the
 * end, so a failed parse leaves the caller's position as it was. ToFen writes the same fields
 * back.
 */
#include "uci/fen.h"

#include "uci/words.h"

namespace {

bool ParsePlacement(std::string_view placement, BoardCells& board, std::string& error) {
  board.fill(' ');
  board[kBoardCells - 1] = '\0';
  int rank = 8;
  // The next file to fill, from 1 to 9. At 9 the rank is full, which is what '/' and the end of
  // the text both require.
  int file = 1;
  bool lastWasDigit = false;
  for (char c : placement) {
    if (c == '/') {
      if (file != 9) {
        error = "FEN rank " + std::to_string(rank) + " has " + std::to_string(file - 1) +
                " squares, not 8";
        return false;
      }
      if (--rank < 1) {
        error = "FEN placement has more than 8 ranks";
        return false;
      }
      file = 1;
      lastWasDigit = false;
      continue;
    }
    if (c >= '1' && c <= '8') {
      // Adjacent digits are refused even when they add up: "44" would fill the rank, but a run of
      // empty squares must be a single digit.
      if (lastWasDigit) {
        error = "FEN rank " + std::to_string(rank) + " has two digits in a row";
        return false;
      }
      file += c - '0';
      lastWasDigit = true;
    } else if (IsPieceLetter(c)) {
      // A ninth piece has no square to go to. The write is skipped, `file` becomes 10 and the
      // check at the end of the loop reports the rank.
      if (file <= 8) board[SquareAt(file, rank)] = c;
      ++file;
      lastWasDigit = false;
    } else {
      error = std::string("FEN placement has an invalid character '") + c + "'";
      return false;
    }
    if (file > 9) {
      error = "FEN rank " + std::to_string(rank) + " has more than 8 squares";
      return false;
    }
  }
  // Ranks count down from 8, so 9 - rank is the number begun: text that ends while `rank` is 3 has
  // reached six ranks.
  if (rank != 1) {
    error = "FEN placement has " + std::to_string(9 - rank) + " ranks, not 8";
    return false;
  }
  if (file != 9) {
    error = "FEN rank 1 has " + std::to_string(file - 1) + " squares, not 8";
    return false;
  }
  return true;
}

bool ParseCastling(std::string_view field, CastleSet& rights, std::string& error) {
  rights = CastleSet{};
  if (field == "-") return true;
  // The letters may come in any order, but a '-' among them, as in "K-", is an invalid letter: it
  // stands for no rights only when alone.
  for (char c : field) {
    CanStillCastle right;
    switch (c) {
      case 'K':
        right = WhiteKingSide;
        break;
      case 'Q':
        right = WhiteQueenSide;
        break;
      case 'k':
        right = BlackKingSide;
        break;
      case 'q':
        right = BlackQueenSide;
        break;
      default:
        error = std::string("FEN castling field has an invalid letter '") + c + "'";
        return false;
    }
    if (rights.Contains(right)) {
      error = std::string("FEN castling field repeats '") + c + "'";
      return false;
    }
    rights.Include(right);
  }
  return true;
}

// A right survives only with its king and rook on their home squares; carrying out a castling
// move without them would leave the board inconsistent.
CastleSet SupportedCastling(const BoardCells& board, CastleSet rights) {
  struct Home {
    CanStillCastle right;
    Square king, rook;
    char kingLetter, rookLetter;
  };
  static constexpr Home kHomes[] = {{WhiteKingSide, E1, H1, 'K', 'R'},
                                    {WhiteQueenSide, E1, A1, 'K', 'R'},
                                    {BlackKingSide, E8, H8, 'k', 'r'},
                                    {BlackQueenSide, E8, A8, 'k', 'r'}};
  for (const Home& h : kHomes) {
    // Each right is judged on its own: given "KQkq" and an otherwise unmoved back rank without the
    // rook on h1, K is dropped and Q, k and q stay.
    if (board[h.king] != h.kingLetter || board[h.rook] != h.rookLetter) rights.Exclude(h.right);
  }
  return rights;
}

bool ParseEnPassant(std::string_view field, bool whiteToMove, Square& square, std::string& error) {
  square = None;
  if (field == "-") return true;
  if (field.size() != 2 || field[0] < 'a' || field[0] > 'h' || field[1] < '1' || field[1] > '8') {
    error = "FEN en passant field '" + std::string(field) + "' is not a square";
    return false;
  }
  const int rank = field[1] - '0';
  // The double step was made by the side not to move. With White to move it was Black's, such as
  // e7 to e5 over e6, hence rank 6; with Black to move, e2 to e4 passed over e3, hence rank 3.
  const int expected = whiteToMove ? 6 : 3;
  if (rank != expected) {
    error = "FEN en passant square " + std::string(field) + " must be on rank " +
            std::to_string(expected) + " with " + (whiteToMove ? "White" : "Black") + " to move";
    return false;
  }
  square = SquareAt(field[0] - 'a' + 1, rank);
  return true;
}

// The square passed over is kept only when the double step that it implies fits the board.
Square SupportedEnPassant(const BoardCells& board, bool whiteToMove, Square passed) {
  if (passed == None) return None;
  const int file = SquareFile(passed);
  const int rank = SquareRank(passed);
  const int forward = whiteToMove ? -1 : 1;  // direction of the pawn that made the double step
  const char pawn = whiteToMove ? 'p' : 'P';
  // For e6 with White to move, this asks for a black pawn on e5 and blanks on e6 and e7.
  // ParseEnPassant has limited the rank to 3 or 6, so the neighbouring ranks are on the board.
  // Whether a pawn stands ready to capture is not considered.
  const bool fits = board[passed] == ' ' && board[SquareAt(file, rank + forward)] == pawn &&
                    board[SquareAt(file, rank - forward)] == ' ';
  return fits ? passed : None;
}

bool ParseClock(std::string_view field, const char* name, std::string& error) {
  std::int64_t value = 0;
  if (!ReadInteger(field, value) || value < 0) {
    error =
        std::string("FEN ") + name + " '" + std::string(field) + "' is not a non-negative integer";
    return false;
  }
  return true;
}

}  // namespace

bool ParseFen(std::string_view fen, PositionSnapshot& out, std::string& error) {
  const std::vector<std::string_view> fields = SplitWords(fen);
  if (fields.size() < 4 || fields.size() > 6) {
    error = "FEN needs 4 to 6 fields, got " + std::to_string(fields.size());
    return false;
  }
  PositionSnapshot position;
  if (!ParsePlacement(fields[0], position.Board, error)) return false;
  if (fields[1] != "w" && fields[1] != "b") {
    error = "FEN side to move must be 'w' or 'b', not '" + std::string(fields[1]) + "'";
    return false;
  }
  position.WhiteToMove = fields[1] == "w";
  CastleSet rights;
  if (!ParseCastling(fields[2], rights, error)) return false;
  Square passed = None;
  if (!ParseEnPassant(fields[3], position.WhiteToMove, passed, error)) return false;
  if (fields.size() > 4 && !ParseClock(fields[4], "halfmove clock", error)) return false;
  if (fields.size() > 5 && !ParseClock(fields[5], "move number", error)) return false;

  // Both adjustments read the finished board, so they must follow ParsePlacement; the second also
  // needs the side to move.
  position.CastlingAllowed = SupportedCastling(position.Board, rights);
  position.EnPassant = SupportedEnPassant(position.Board, position.WhiteToMove, passed);
  out = position;
  return true;
}

std::string ToFen(const PositionSnapshot& position) {
  std::string fen;
  for (int rank = 8; rank >= 1; --rank) {
    int empty = 0;
    for (int file = 1; file <= 8; ++file) {
      const char c = position.Board[SquareAt(file, rank)];
      if (PieceSide(c) < 0) {
        ++empty;
        continue;
      }
      if (empty > 0) fen += static_cast<char>('0' + empty);
      empty = 0;
      fen += c;
    }
    // Writes the blanks after the last piece. A rank with only a king on e1 gives '4' and 'K' in
    // the loop and '3' here: "4K3".
    if (empty > 0) fen += static_cast<char>('0' + empty);
    if (rank > 1) fen += '/';
  }
  fen += position.WhiteToMove ? " w " : " b ";
  const CastleSet c = position.CastlingAllowed;
  if (c.Empty()) fen += '-';
  if (c.Contains(WhiteKingSide)) fen += 'K';
  if (c.Contains(WhiteQueenSide)) fen += 'Q';
  if (c.Contains(BlackKingSide)) fen += 'k';
  if (c.Contains(BlackQueenSide)) fen += 'q';
  fen += ' ';
  if (position.EnPassant == None) {
    fen += '-';
  } else {
    fen += static_cast<char>('a' + SquareFile(position.EnPassant) - 1);
    fen += static_cast<char>('0' + SquareRank(position.EnPassant));
  }
  // The clocks read by ParseFen are not kept, so this text is fixed, and a FEN that is read and
  // written again may differ here.
  fen += " 0 1";
  return fen;
}
