/*
 * Lists the legal moves of a position and converts moves to and from SAN and UCI text. LegalMoves
 * tries pairs of squares against the rules, and SanToMove writes each legal move with MoveToSan
 * until one matches, so reading follows the same spelling as writing. UciToMove checks only the
 * form of its text and leaves legality to the caller. A Promotion of 0 marks a move that does not
 * promote.
 */
#include "match/san.h"

#include <cctype>

#include "game/rules.h"

namespace {

// Files and ranks count from 1: file 5, rank 4 gives "e4".
std::string SquareName(Square s) {
  return {static_cast<char>('a' + SquareFile(s) - 1), static_cast<char>('0' + SquareRank(s))};
}

// The cast matters because toupper is undefined for negative char values.
char Kind(char piece) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(piece)));
}

bool IsPawnOnLastRank(const PositionSnapshot& pos, Square from, Square to) {
  return Kind(pos.Board[from]) == 'P' && (SquareRank(to) == 8 || SquareRank(to) == 1);
}

// Finds what must stand before the target square when an identical piece can also go there.
// Knights on b1 and f3 that both reach d2 differ in file, so the first gives "b"; rooks on a1 and
// a5 that both reach a3 share the file, so the first gives "1". With one rival on the file and
// another on the rank, the full square is needed.
std::string Disambiguation(const PositionSnapshot& pos, const BoardMove& move) {
  bool rival = false, sameFile = false, sameRank = false;
  for (int s = 1; s <= kSquareCount; ++s) {
    const Square other = static_cast<Square>(s);
    if (other == move.From || pos.Board[other] != pos.Board[move.From]) continue;
    if (!IsLegalByRules(pos, other, move.To)) continue;
    rival = true;
    sameFile |= SquareFile(other) == SquareFile(move.From);
    sameRank |= SquareRank(other) == SquareRank(move.From);
  }
  if (!rival) return "";
  const std::string name = SquareName(move.From);
  if (!sameFile) return name.substr(0, 1);
  if (!sameRank) return name.substr(1, 1);
  return name;
}

}  // namespace

std::vector<BoardMove> LegalMoves(const PositionSnapshot& pos) {
  std::vector<BoardMove> moves;
  // These values must agree with PieceSide, whose result for an empty square is negative and so
  // matches neither side.
  const int side = pos.WhiteToMove ? 1 : 0;
  for (int o = 1; o <= kSquareCount; ++o) {
    if (PieceSide(pos.Board[o]) != side) continue;
    for (int t = 1; t <= kSquareCount; ++t) {
      const Square from = static_cast<Square>(o), to = static_cast<Square>(t);
      if (!IsLegalByRules(pos, from, to)) continue;
      if (!IsPawnOnLastRank(pos, from, to)) {
        moves.push_back({from, to, 0});
        continue;
      }
      for (char piece : {'Q', 'R', 'B', 'N'}) moves.push_back({from, to, piece});
    }
  }
  return moves;
}

// Needs the position before the move, while the board still holds the moving piece and any
// captured one.
std::string MoveToSan(const PositionSnapshot& pos, const BoardMove& move) {
  const char kind = Kind(pos.Board[move.From]);
  const int fileStep = SquareFile(move.To) - SquareFile(move.From);
  // Castling is known by the king's two-file step: e1 to g1 is +2, "O-O"; e1 to c1 is -2, "O-O-O".
  if (kind == 'K' && (fileStep == 2 || fileStep == -2)) return fileStep > 0 ? "O-O" : "O-O-O";
  const bool capture = PieceSide(pos.Board[move.To]) >= 0 ||
                       (kind == 'P' && fileStep != 0);  // a pawn's diagonal step: en passant too
  std::string san;
  if (kind == 'P') {
    if (capture) san += SquareName(move.From).substr(0, 1);
  } else {
    san += kind;
    san += Disambiguation(pos, move);
  }
  if (capture) san += 'x';
  san += SquareName(move.To);
  if (move.Promotion != 0) {
    san += '=';
    san += Kind(move.Promotion);
  }
  return san;
}

// Takes the position after the move, so the side to move is the one that may be in check.
// Stalemate gives no suffix because check is tested first.
std::string CheckSuffix(const PositionSnapshot& after) {
  const Square none = None;
  const bool check = after.WhiteToMove ? WhiteKingAttacked(after.Board, none, none)
                                       : BlackKingAttacked(after.Board, none, none);
  if (!check) return "";
  return HasLegalMoveByRules(after) ? "+" : "#";
}

std::optional<BoardMove> SanToMove(const PositionSnapshot& pos, std::string_view san) {
  // MoveToSan writes none of these marks, so "Nf3+!" must shrink to "Nf3" before comparing.
  while (!san.empty() && std::string_view("+#!?").find(san.back()) != std::string_view::npos) {
    san.remove_suffix(1);
  }
  for (const BoardMove& move : LegalMoves(pos)) {
    if (MoveToSan(pos, move) == san) return move;
  }
  return std::nullopt;
}

std::string MoveToUci(const BoardMove& move) {
  std::string text = SquareName(move.From) + SquareName(move.To);
  if (move.Promotion != 0) {
    text += static_cast<char>(std::tolower(static_cast<unsigned char>(move.Promotion)));
  }
  return text;
}

std::optional<BoardMove> UciToMove(std::string_view text) {
  if (text.size() != 4 && text.size() != 5) return std::nullopt;
  const Square from = SquareAt(text[0] - 'a' + 1, text[1] - '0');
  const Square to = SquareAt(text[2] - 'a' + 1, text[3] - '0');
  if (from == None || to == None) return std::nullopt;
  BoardMove move{from, to, 0};
  if (text.size() == 5) {
    // Upper case makes "e7e8q" equal to the 'Q' move that LegalMoves lists.
    const char piece = Kind(text[4]);
    if (std::string_view("NBRQ").find(piece) == std::string_view::npos) return std::nullopt;
    move.Promotion = piece;
  }
  return move;
}
