/*
 * Converts FEN text to a position and back, and decides whether a position can be played from.
 * Reading splits the text into fields and passes each to a parser that either fills its result or
 * sets the error text and returns false, which ends the read at the first fault. Everything is
 * gathered in a local value and copied to the caller's only at the end, so a refused text changes
 * nothing there. Castling rights and the en passant square are first read for form, then reduced
 * to what the finished board supports. Writing walks the same squares in the same order, rank 8
 * first.
 */
#include "game/fen.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/rules.h"
#include "game/words.h"

namespace {

// Here file is the next file to fill, so 9 means that the rank is complete. For "4P3" it goes from
// 1 to 5, the pawn lands on file 5 and moves it to 6, and the 3 brings it to 9.
bool ParsePlacement(std::string_view placement, BoardCells& board, std::string& error) {
  board.fill(' ');
  board[kBoardCells - 1] = '\0';
  int rank = 8;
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
      if (lastWasDigit) {
        error = "FEN rank " + std::to_string(rank) + " has two digits in a row";
        return false;
      }
      file += c - '0';
      lastWasDigit = true;
    } else if (IsPieceLetter(c)) {
      // A ninth piece is counted but not stored, since file 9 is no square of this rank. The count
      // then reaches 10 and the check below refuses the text.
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
  // Checked before the last rank's width, so that the next message can name rank 1 outright. Text
  // that ends after seven ranks leaves rank at 2, and 9 - 2 reports 7.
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

// The letters may come in any order, but a repeated one is refused. A dash counts only when it is
// the whole field; "K-" fails as an invalid letter.
bool ParseCastling(std::string_view field, CastleSet& rights, std::string& error) {
  rights = CastleSet{};
  if (field == "-") return true;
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
  for (const CastlingRook& c : kCastlingRooks) {
    if (board[c.kingFrom] != c.king || board[c.rookFrom] != c.rook) rights.Exclude(c.right);
  }
  return rights;
}

bool ParseEnPassant(std::string_view field, bool whiteToMove, Square& square, std::string& error) {
  square = None;
  if (field == "-") return true;
  const Square named = SquareNamed(field);
  if (named == None) {
    error = "FEN en passant field '" + std::string(field) + "' is not a square";
    return false;
  }
  const int rank = SquareRank(named);
  // The square lies behind a pawn the opponent has just moved two ranks, so White to move expects
  // rank 6 and Black to move rank 3.
  const int expected = EnPassantRank(whiteToMove);
  if (rank != expected) {
    error = "FEN en passant square " + std::string(field) + " must be on rank " +
            std::to_string(expected) + " with " + (whiteToMove ? "White" : "Black") + " to move";
    return false;
  }
  square = named;
  return true;
}

// The square passed over is kept only when the double step that it implies fits the board.
Square SupportedEnPassant(const BoardCells& board, bool whiteToMove, Square passed) {
  if (passed == None) return None;
  const int file = SquareFile(passed);
  const int rank = SquareRank(passed);
  // With White to move and E6 passed, forward is -1: a black pawn must stand on E5, and E6 and E7
  // must be empty. ParseEnPassant has already limited the rank to 3 or 6, so both neighbouring
  // ranks exist. Whether a pawn can actually capture there is not tested.
  const int forward = whiteToMove ? -1 : 1;  // direction of the pawn that made the double step
  const char pawn = PieceOfSide('p', !whiteToMove);
  const bool fits = board[passed] == ' ' && board[SquareAt(file, rank + forward)] == pawn &&
                    board[SquareAt(file, rank - forward)] == ' ';
  return fits ? passed : None;
}

bool ParseClock(std::string_view field, const char* name, int& clock, std::string& error) {
  std::int64_t value = 0;
  const char* end = field.data() + field.size();
  const auto [stop, ec] = std::from_chars(field.data(), end, value);
  // Comparing stop with end refuses trailing characters such as "12x", and ec catches numbers too
  // large for 64 bits. A leading plus sign is refused too, because from_chars does not accept one.
  if (field.empty() || ec != std::errc{} || stop != end || value < 0) {
    error =
        std::string("FEN ") + name + " '" + std::string(field) + "' is not a non-negative integer";
    return false;
  }
  clock = value > INT_MAX ? INT_MAX : static_cast<int>(value);
  return true;
}

int CountOf(const BoardCells& board, char piece) {
  int n = 0;
  // Squares are numbered from 1, so cell 0 is left out of the count.
  for (int s = 1; s <= kSquareCount; ++s) n += board[s] == piece;
  return n;
}

}  // namespace

bool ParseFen(std::string_view fen, FenPosition& out, std::string& error) {
  // The fields of a FEN: runs of characters between blanks and tabs.
  const std::vector<std::string_view> fields = SplitWords(fen);
  if (fields.size() < 4 || fields.size() > 6) {
    error = "FEN needs 4 to 6 fields, got " + std::to_string(fields.size());
    return false;
  }
  FenPosition read;
  PositionSnapshot& position = read.Position;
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
  if (fields.size() > 4 && !ParseClock(fields[4], "halfmove clock", read.HalfMoveClock, error))
    return false;
  if (fields.size() > 5 && !ParseClock(fields[5], "move number", read.MoveNumber, error))
    return false;
  read.MoveNumber = std::max(read.MoveNumber, 1);

  // These run once the board and the side to move are known. What the board does not support is
  // dropped without an error, unlike a malformed field, which has already returned.
  position.CastlingAllowed = SupportedCastling(position.Board, rights);
  position.EnPassant = SupportedEnPassant(position.Board, position.WhiteToMove, passed);
  out = read;
  return true;
}

// The clocks are dropped from the result but still parsed, so a malformed one refuses the text
// here as well.
bool ParseFen(std::string_view fen, PositionSnapshot& out, std::string& error) {
  FenPosition read;
  if (!ParseFen(fen, read, error)) return false;
  out = read.Position;
  return true;
}

std::string ToFen(const FenPosition& fen) {
  const PositionSnapshot& position = fen.Position;
  std::string text;
  for (int rank = 8; rank >= 1; --rank) {
    int empty = 0;
    for (int file = 1; file <= 8; ++file) {
      const char c = position.Board[SquareAt(file, rank)];
      // A run of empty squares is held back until a piece or the end of the rank closes it. A rank
      // with only a white king on file 5 gives "4K3".
      if (PieceSide(c) < 0) {
        ++empty;
        continue;
      }
      if (empty > 0) text += static_cast<char>('0' + empty);
      empty = 0;
      text += c;
    }
    if (empty > 0) text += static_cast<char>('0' + empty);
    if (rank > 1) text += '/';
  }
  text += position.WhiteToMove ? " w " : " b ";
  const CastleSet c = position.CastlingAllowed;
  // Rights are written in the fixed order KQkq, so a field read as "qK" comes back as "Kq".
  if (c.Empty()) text += '-';
  if (c.Contains(WhiteKingSide)) text += 'K';
  if (c.Contains(WhiteQueenSide)) text += 'Q';
  if (c.Contains(BlackKingSide)) text += 'k';
  if (c.Contains(BlackQueenSide)) text += 'q';
  text += ' ';
  if (position.EnPassant == None) {
    text += '-';
  } else {
    text += SquareText(position.EnPassant);
  }
  return text + " " + std::to_string(fen.HalfMoveClock) + " " + std::to_string(fen.MoveNumber);
}

std::string ToFen(const PositionSnapshot& position) {
  return ToFen(FenPosition{position, 0, 1});
}

// Kings are counted first, so InCheck below is asked only about a board with exactly one king on
// each side.
bool CheckPlayable(const FenPosition& fen, std::string& error) {
  const PositionSnapshot& pos = fen.Position;
  for (const auto& [king, side] : {std::pair{'K', "White"}, std::pair{'k', "Black"}}) {
    const int kings = CountOf(pos.Board, king);
    if (kings != 1) {
      error = std::string("FEN has ") + (kings == 0 ? "no" : std::to_string(kings)) + " " + side +
              (kings > 1 ? " kings" : " king");
      return false;
    }
  }
  for (int file = 1; file <= 8; ++file) {
    for (int rank : {1, 8}) {
      const char c = pos.Board[SquareAt(file, rank)];
      if (IsPawn(c)) {
        error = "FEN has a pawn on " + SquareText(SquareAt(file, rank));
        return false;
      }
    }
  }
  // InCheck judges the side to move, so the question is put to a copy with the side switched. If
  // White is to move and Black is already in check, White could take the king.
  PositionSnapshot other = pos;
  other.WhiteToMove = !pos.WhiteToMove;
  if (InCheck(other)) {
    error = std::string("FEN has ") + (pos.WhiteToMove ? "Black" : "White") +
            " in check with the other side to move";
    return false;
  }
  if (fen.MoveNumber > kMaxFenMoveNumber || fen.HalfMoveClock > kMaxFenMoveNumber) {
    error = "FEN move number or halfmove clock is beyond " + std::to_string(kMaxFenMoveNumber);
    return false;
  }
  return true;
}

FenPosition InitialFenPosition() {
  // Parsed on the first call only; the language makes this initialisation safe between threads,
  // and each caller receives its own copy.
  static const FenPosition start = [] {
    FenPosition read;
    std::string error;
    ParseFen(kStartFen, read, error);
    return read;
  }();
  return start;
}
