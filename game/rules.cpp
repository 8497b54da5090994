/*
 * Judges chess moves on a board of letters and carries them out, keeping no state between calls.
 * IsLegalByRules is the centre: it screens squares and sides, asks the movement test for the
 * piece's kind, plays the move on a copy and refuses it when KingAttacked finds the mover's own
 * king attacked there. HasLegalMoveByRules and HasLegalEnPassant put their questions through it,
 * and RepetitionKey rests on the latter. The functions that make a move change the caller's board
 * in place and judge nothing, so legality has to be settled before them. MoveCastlingRook looks
 * for the king on its target and must therefore follow MovePiece.
 */
#include "game/rules.h"

#include <cstdlib>

namespace {

// Uses the numbering of PieceSide, so the result compares directly with the side of a cell; an
// empty cell (-1) never matches.
int SideToMove(const PositionSnapshot& pos) {
  return pos.WhiteToMove ? 1 : 0;
}

int FileDistance(Square o, Square t) {
  return std::abs(SquareFile(t) - SquareFile(o));
}
int RankDistance(Square o, Square t) {
  return std::abs(SquareRank(t) - SquareRank(o));
}

// Walks from o in steps of (df, dr) and says whether t is reached before anything blocks; t may
// hold an enemy piece. A step off the board gives None, which is empty and never equals t.
bool RayReaches(const BoardCells& board, Square o, Square t, int df, int dr) {
  const int side = PieceSide(board[o]);
  for (int k = 1; k <= 7; ++k) {
    const Square s = SquareAt(SquareFile(o) + df * k, SquareRank(o) + dr * k);
    // The target is tested before the blocking test, so an enemy piece on t is a capture. An own
    // piece on t fails here and then stops the walk as a blocker.
    if (s == t && PieceSide(board[s]) != side) return true;
    if (PieceSide(board[s]) != -1) return false;
  }
  return false;
}

// The attack test behind both king tests, on a board where the move has been made. enemy
// converts an upper-case piece letter to the attacker's case.
bool KingAttacked(const BoardCells& b, char king, bool white) {
  Square s = None;
  // The scan stops at the first king in ordinal order; on a board with several kings of one
  // colour, the others are not looked at.
  for (int i = 1; i <= kSquareCount; ++i) {
    if (b[i] == king) {
      s = static_cast<Square>(i);
      break;
    }
  }
  if (s == None) return !white;

  const auto enemy = [white](char upper) { return PieceOfSide(upper, !white); };
  const int f = SquareFile(s);
  const int r = SquareRank(s);
  const auto holds = [&b](int file, int rank, char c) {
    const Square q = SquareAt(file, rank);
    return q != None && b[q] == c;
  };

  // Pawns capture forwards, so the attackers stand one rank ahead of the king on its neighbouring
  // files: a White king on E1 is attacked by Black pawns on D2 and F2.
  const int pawnRank = white ? r + 1 : r - 1;
  if (holds(f - 1, pawnRank, enemy('P')) || holds(f + 1, pawnRank, enemy('P'))) return true;

  static constexpr int kKnight[8][2] = {{2, 1}, {2, -1}, {-2, 1}, {-2, -1},
                                        {1, 2}, {1, -2}, {-1, 2}, {-1, -2}};
  for (const auto& d : kKnight)
    if (holds(f + d[0], r + d[1], enemy('N'))) return true;

  // Sliders: the first occupied square of each ray decides.
  static constexpr int kRays[8][3] = {{-1, -1, 'B'}, {-1, 1, 'B'}, {1, -1, 'B'}, {1, 1, 'B'},
                                      {-1, 0, 'R'},  {1, 0, 'R'},  {0, -1, 'R'}, {0, 1, 'R'}};
  for (const auto& ray : kRays) {
    for (int k = 1; k <= 7; ++k) {
      const Square q = SquareAt(f + ray[0] * k, r + ray[1] * k);
      if (q == None) break;
      const char c = b[q];
      if (c == ' ') continue;
      if (c == enemy(static_cast<char>(ray[2])) || c == enemy('Q')) return true;
      // A king attacks one step along any ray, hence k == 1. This test is what keeps the two kings
      // apart, as KingMoveOk does not look for the other king.
      if (c == enemy('K') && k == 1) return true;
      break;
    }
  }
  return false;
}

// The origin is cleared before the target is written, so o == t puts the piece back and leaves the
// board as it was. The king tests rely on this to judge a king where it stands.
BoardCells AfterMove(const BoardCells& board, Square o, Square t) {
  BoardCells copy = board;
  const char piece = copy[o];
  copy[o] = ' ';
  copy[t] = piece;
  return copy;
}

bool CastlingOk(const PositionSnapshot& pos, const CastlingRook& c) {
  if (!pos.CastlingAllowed.Contains(c.right) || pos.Board[c.rookFrom] != c.rook) return false;
  for (Square s : c.mustBeEmpty)
    if (s != None && pos.Board[s] != ' ') return false;
  const bool white = c.king == 'K';
  // The king alone is put on each listed square while the rook stays in its corner. The first
  // entry is the king's own square, which rules out castling out of check.
  for (Square s : c.mustBeSafe) {
    if (white ? WhiteKingAttacked(pos.Board, c.kingFrom, s)
              : BlackKingAttacked(pos.Board, c.kingFrom, s))
      return false;
  }
  return true;
}

}  // namespace

bool PawnMoveOk(const PositionSnapshot& pos, Square o, Square t) {
  const BoardCells& b = pos.Board;
  const int side = PieceSide(b[o]);
  if (side == -1) return false;
  const int forward = side == 1 ? 1 : -1;
  const int df = FileDistance(o, t);
  if (SquareRank(t) == SquareRank(o) + forward) {
    if (df == 0) return b[t] == ' ';
    if (df == 1) return PieceSide(b[t]) == 1 - side || t == pos.EnPassant;
    return false;
  }
  const int startRank = side == 1 ? 2 : 7;
  // The ordinals of two squares on one file, two ranks apart, average to the square between them:
  // E2 to E4 gives E3, which must be empty too.
  return SquareRank(o) == startRank && SquareRank(t) == startRank + 2 * forward && df == 0 &&
         b[t] == ' ' && b[(o + t) / 2] == ' ';
}

bool KnightMoveOk(Square o, Square t) {
  const int df = FileDistance(o, t);
  const int dr = RankDistance(o, t);
  return (df == 1 && dr == 2) || (df == 2 && dr == 1);
}

bool BishopMoveOk(const BoardCells& board, Square o, Square t) {
  for (int i : {-1, 1})
    for (int j : {-1, 1})
      if (RayReaches(board, o, t, i, j)) return true;
  return false;
}

bool RookMoveOk(const BoardCells& board, Square o, Square t) {
  for (int i : {-1, 1})
    if (RayReaches(board, o, t, i, 0)) return true;
  for (int i : {-1, 1})
    if (RayReaches(board, o, t, 0, i)) return true;
  return false;
}

bool QueenMoveOk(const BoardCells& board, Square o, Square t) {
  return BishopMoveOk(board, o, t) || RookMoveOk(board, o, t);
}

bool KingMoveOk(const PositionSnapshot& pos, Square o, Square t) {
  // This also accepts o == t and a target held by an own piece; IsLegalByRules has refused both
  // before it asks. Castling goes two files, so it always falls through to the table.
  if (FileDistance(o, t) <= 1 && RankDistance(o, t) <= 1) return true;
  for (const CastlingRook& c : kCastlingRooks)
    if (o == c.kingFrom && t == c.kingTo) return CastlingOk(pos, c);
  return false;
}

bool WhiteKingAttacked(const BoardCells& board, Square o, Square t) {
  return KingAttacked(AfterMove(board, o, t), 'K', true);
}

bool BlackKingAttacked(const BoardCells& board, Square o, Square t) {
  return KingAttacked(AfterMove(board, o, t), 'k', false);
}

bool IsLegalByRules(const PositionSnapshot& pos, Square o, Square t) {
  if (o == None || o > H1 || t == None || t > H1) return false;
  const BoardCells& b = pos.Board;
  const int side = PieceSide(b[o]);
  if (side != SideToMove(pos)) return false;
  // Besides captures of own pieces this refuses o == t, since the piece on o is of the mover's
  // side.
  if (PieceSide(b[t]) == side) return false;

  bool moves = true;
  switch (LowerCase(b[o])) {
    case 'p':
      moves = PawnMoveOk(pos, o, t);
      break;
    case 'n':
      moves = KnightMoveOk(o, t);
      break;
    case 'b':
      moves = BishopMoveOk(b, o, t);
      break;
    case 'r':
      moves = RookMoveOk(b, o, t);
      break;
    case 'q':
      moves = QueenMoveOk(b, o, t);
      break;
    case 'k':
      moves = KingMoveOk(pos, o, t);
      break;
    default:
      break;  // any other letter moves freely; the board never holds one
  }
  if (!moves) return false;
  // An en passant capture takes the passed pawn off as well, which can open a line to the king
  // or remove the piece that gives check; king safety is judged on the board after both.
  BoardCells after = AfterMove(b, o, t);
  // Example: White king A5, White pawn E5, Black rook H5, and a Black pawn that has just stepped
  // to D5. E5 to D6 gives D5 as the victim; with both pawns gone from the rank the rook reaches
  // the king, so the move is refused.
  const Square passed = EnPassantVictim(pos, o, t);
  if (passed != None) after[passed] = ' ';
  return !KingAttacked(after, side == 1 ? 'K' : 'k', side == 1);
}

Square EnPassantVictim(const PositionSnapshot& pos, Square o, Square t) {
  // The ordinals are checked here because o indexes the board on the next line.
  if (o == None || o > H1 || t == None || t > H1) return None;
  return PassedPawnSquare(pos.Board[o], t, pos.EnPassant);
}

// Stops at the first legal move found. A false result means mate when InCheck is true and
// stalemate when it is not.
bool HasLegalMoveByRules(const PositionSnapshot& pos) {
  const int side = SideToMove(pos);
  for (int o = 1; o <= kSquareCount; ++o) {
    if (PieceSide(pos.Board[o]) != side) continue;
    for (int t = 1; t <= kSquareCount; ++t)
      if (IsLegalByRules(pos, static_cast<Square>(o), static_cast<Square>(t))) return true;
  }
  return false;
}

bool InCheck(const PositionSnapshot& pos) {
  return pos.WhiteToMove ? KingAttacked(pos.Board, 'K', true) : KingAttacked(pos.Board, 'k', false);
}

bool HasLegalEnPassant(const PositionSnapshot& pos) {
  const Square target = pos.EnPassant;
  if (target == None || target > H1) return false;
  // A capturing pawn stands beside the passed pawn, one rank behind the target as it moves.
  const int rank = SquareRank(target) + (pos.WhiteToMove ? -1 : 1);
  for (const int file : {SquareFile(target) - 1, SquareFile(target) + 1}) {
    const Square from = SquareAt(file, rank);
    // The victim test demands a pawn: with E6 as target, a White bishop on D5 may legally go there
    // but takes nothing en passant. A file off the board gives None and is skipped.
    if (from != None && EnPassantVictim(pos, from, target) != None &&
        IsLegalByRules(pos, from, target))
      return true;
  }
  return false;
}

PositionSnapshot RepetitionKey(const PositionSnapshot& pos) {
  PositionSnapshot key = pos;
  // After E2 to E4 with no Black pawn able to take on E3, the key holds None and equals that of
  // the same position reached without the double step.
  if (!HasLegalEnPassant(pos)) key.EnPassant = None;
  return key;
}

bool IsDeadPosition(const BoardCells& board) {
  int whiteKings = 0, blackKings = 0, knights = 0, bishops = 0;
  bool bishopOnColour[2] = {false, false};  // by the parity of file + rank
  for (int s = 1; s <= kSquareCount; ++s) {
    switch (board[s]) {
      case ' ':
        break;
      case 'K':
        ++whiteKings;
        break;
      case 'k':
        ++blackKings;
        break;
      case 'N':
      case 'n':
        ++knights;
        break;
      case 'B':
      case 'b':
        ++bishops;
        bishopOnColour[(SquareFile(s) + SquareRank(s)) % 2] = true;
        break;
      default:
        return false;  // a pawn, rook or queen can always still mate
    }
  }
  if (whiteKings != 1 || blackKings != 1) return false;
  // The first half covers bare kings and a single minor piece. Bishops on C1 and F8 share a
  // parity, so they are dead; two knights are not, because a mate can still be reached with help.
  return knights + bishops <= 1 || (knights == 0 && !(bishopOnColour[0] && bishopOnColour[1]));
}

CastleSet RightsAfterMove(CastleSet rights, Square from, Square to) {
  for (const CastlingRook& c : kCastlingRooks) {
    // A king's home square appears in two rows, so a king move drops both its rights. A rook going
    // from A1 to A8 drops the queen side right of both colours.
    const bool touched = from == c.kingFrom || from == c.rookFrom || to == c.kingFrom ||
                         to == c.rookFrom;
    if (touched) rights.Exclude(c.right);
  }
  return rights;
}

char MovePiece(BoardCells& board, Square from, Square to) {
  // The target is read before it is overwritten. Unlike in AfterMove the origin is cleared last,
  // so from and to must differ or the piece would vanish.
  const char taken = board[to];
  board[to] = board[from];
  board[from] = ' ';
  return taken;
}

// Looks at the rank of s and not at what stands there, so the caller must first know that a pawn
// arrived. A request for a king, or '\0', yields a queen.
char PromotePawn(BoardCells& board, Square s, char wanted) {
  if (s == None || s > H1) return '\0';
  const int rank = SquareRank(s);
  if (rank != 8 && rank != 1) return '\0';
  // Only a piece letter reaches the board, whatever the caller was left holding.
  const char kind = IsPromotionKind(UpperCase(wanted)) ? UpperCase(wanted) : 'Q';
  board[s] = PieceOfSide(kind, rank == 8);
  return board[s];
}

const CastlingRook* MoveCastlingRook(BoardCells& board, Square from, Square to) {
  // Goes by the king's letter and its two squares, without asking for the right. With the king
  // moved from E1 to G1, the rook is written on F1 and H1 is emptied.
  const CastlingRook* c = CastlingOf(board[to], from, to);
  if (c) {
    board[c->rookTo] = c->rook;
    board[c->rookFrom] = ' ';
  }
  return c;
}
