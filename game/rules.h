// The rules of chess over one position: piece movement, blocking, pawn steps, en passant, castling
// and king safety, and what a position is for the repetition rule. Nothing here changes a
// position, and nothing here knows the game record; the game class counts repetitions.
//
// Contract:
// - Every square argument must be a square A8..H1 (1..64); callers check for None and larger
//   ordinals first (IsLegalByRules does).
// - Sides are PieceSide values: 1 White, 0 Black, -1 empty or anything else.
// - Castling queen side needs B1/B8 empty but not unattacked; any rook of the king's colour on
//   the corner serves.
// - A board without a king answers "attacked" for the Black king and "not attacked" for the White
//   one, so without a Black king no Black move is legal, and without a White king no White move
//   is refused for king safety. Positions set up by hand may lack kings; this keeps them defined.
#pragma once

#include "game/square.h"

// Castling, the one table of it: the king's move and the rook's move that go together, the right
// it needs, the squares between king and rook that must be empty and the squares the king stands
// on or crosses, which must not be attacked. Listed in the order of CanStillCastle, so
// kCastlingRooks[right] is the castling of that right. The engine keeps fast tables of its own;
// a test checks them against this one.
struct CastlingRook {
  char king;
  Square kingFrom, kingTo, rookFrom, rookTo;
  char rook;
  CanStillCastle right;
  Square mustBeEmpty[3];  // None-terminated when shorter
  Square mustBeSafe[3];
};

inline constexpr CastlingRook kCastlingRooks[] = {
    {'K', E1, G1, H1, F1, 'R', WhiteKingSide, {F1, G1, None}, {E1, F1, G1}},
    {'K', E1, C1, A1, D1, 'R', WhiteQueenSide, {B1, C1, D1}, {E1, D1, C1}},
    {'k', E8, G8, H8, F8, 'r', BlackKingSide, {F8, G8, None}, {E8, F8, G8}},
    {'k', E8, C8, A8, D8, 'r', BlackQueenSide, {B8, C8, D8}, {E8, D8, C8}},
};
static_assert(kCastlingRooks[WhiteKingSide].right == WhiteKingSide &&
              kCastlingRooks[WhiteQueenSide].right == WhiteQueenSide &&
              kCastlingRooks[BlackKingSide].right == BlackKingSide &&
              kCastlingRooks[BlackQueenSide].right == BlackQueenSide);

// The castling that `piece` moving from `from` to `to` makes, or nullptr when it is no castling
// move (by its squares; whether it is allowed is KingMoveOk's question).
constexpr const CastlingRook* CastlingOf(char piece, Square from, Square to) {
  for (const CastlingRook& c : kCastlingRooks)
    if (piece == c.king && from == c.kingFrom && to == c.kingTo) return &c;
  return nullptr;
}

// The castling rights left after a move from `from` to `to`: a move from or to a king's or a
// rook's home square takes that piece's rights with it, whatever piece moved.
CastleSet RightsAfterMove(CastleSet rights, Square from, Square to);

// Movement tests of single pieces from o to t on pos.Board; they do not look at king safety.
bool PawnMoveOk(const PositionSnapshot& pos, Square o, Square t);
bool KnightMoveOk(Square o, Square t);
bool BishopMoveOk(const BoardCells& board, Square o, Square t);
bool RookMoveOk(const BoardCells& board, Square o, Square t);
bool QueenMoveOk(const BoardCells& board, Square o, Square t);
bool KingMoveOk(const PositionSnapshot& pos, Square o, Square t);

// Whether the move from `from` to `to` promotes: a pawn of either side reaching rank 8 or 1.
constexpr bool IsPromotion(const BoardCells& board, Square from, Square to) {
  return IsPawn(board[from]) && (SquareRank(to) == 8 || SquareRank(to) == 1);
}

// The rank an en passant square stands on with that side to move: the square a pawn of the other
// side has just passed over, 6 with White to move and 3 with Black.
constexpr int EnPassantRank(bool whiteToMove) {
  return whiteToMove ? 6 : 3;
}

// Making a move, in steps. ChessGame takes them one by one with its events between them, and
// AfterMove (san.h) takes them all at once, both in this order:
//   1. MovePiece                         the piece goes to its target, taking what stood there;
//   2. IsPromotion(board, to, to)        the pawn that arrived on a last rank becomes
//      PromotePawn                       the piece asked for;
//   3. PassedPawnSquare                  a pawn that took en passant removes the passed pawn;
//   4. EnPassantAfter                    a double step leaves the square it passed over;
//   5. MoveCastlingRook                  a castling king brings its rook;
//   6. RightsAfterMove                   moves from or to home squares take rights with them.
// Each step reads the board as the one before left it (the game's handlers may have played a
// move in between); the side to move and the move number are the caller's.

// Moves the piece on `from` to `to` and returns what stood on `to` (' ' when empty).
char MovePiece(BoardCells& board, Square from, Square to);

// Replaces the pawn on `s` (rank 8 or 1) by a piece of the kind `wanted` (either case), a queen
// when `wanted` is no promotion kind, in the colour of the rank; returns the piece placed, or '\0'
// and no change when `s` is not on rank 8 or 1.
char PromotePawn(BoardCells& board, Square s, char wanted);

// The square of the pawn taken en passant by `pawn` having moved onto `to`, when `enPassant` was
// the en passant square before the move: the square behind `to` seen from the taker when `to` is
// that square on the taker's en passant rank, else None.
constexpr Square PassedPawnSquare(char pawn, Square to, Square enPassant) {
  const bool white = pawn == 'P';
  if (to == None || to != enPassant || !IsPawn(pawn) || SquareRank(to) != EnPassantRank(white))
    return None;
  return SquareAt(SquareFile(to), SquareRank(to) + (white ? -1 : 1));
}

// The en passant square after `piece` moved from `from` to `to`: the square a pawn's double step
// passed over, else None.
constexpr Square EnPassantAfter(char piece, Square from, Square to) {
  const bool doubleStep = (piece == 'P' && SquareRank(from) == 2 && SquareRank(to) == 4) ||
                          (piece == 'p' && SquareRank(from) == 7 && SquareRank(to) == 5);
  return doubleStep ? static_cast<Square>((from + to) / 2) : None;
}

// When the king now on `to` has castled from `from`, moves its rook to the rook's square beside
// the king and returns the castling; else changes nothing and returns nullptr.
const CastlingRook* MoveCastlingRook(BoardCells& board, Square from, Square to);

// Whether the king of that colour would be attacked after the piece on o moved to t (o == t
// looks at the board as it stands). No White king: false. No Black king: true.
bool WhiteKingAttacked(const BoardCells& board, Square o, Square t);
bool BlackKingAttacked(const BoardCells& board, Square o, Square t);

// The square of the pawn that the move o to t takes en passant: the square beside o behind t when
// a pawn moves onto the en passant square (White onto rank 6, Black onto rank 3), else None. It
// is the square PerformMove empties, whatever stands there.
Square EnPassantVictim(const PositionSnapshot& pos, Square o, Square t);

// Whether the side to move may play o to t, by every rule except repetition. Accepts any
// ordinal: None and ordinals above 64 give false.
bool IsLegalByRules(const PositionSnapshot& pos, Square o, Square t);

// Whether the side to move has at least one move that IsLegalByRules accepts.
bool HasLegalMoveByRules(const PositionSnapshot& pos);

// Whether the king of the side to move is attacked (by the king tests above, so a board without a
// Black king has Black in check, one without a White king never White).
bool InCheck(const PositionSnapshot& pos);

// Whether the side to move can take en passant now: one of its pawns may legally move onto
// pos.EnPassant, taking the pawn that passed over it.
bool HasLegalEnPassant(const PositionSnapshot& pos);

// The identity of a position for the repetition rule: two positions are the same position exactly
// when their keys are equal. The key is the position itself (the pieces on their squares, the side
// to move, the castling rights as the position holds them) with the en passant square kept only
// when an en passant capture is legal there (HasLegalEnPassant), else None: a double step that no
// pawn can answer en passant leaves the same position as any other move.
PositionSnapshot RepetitionKey(const PositionSnapshot& pos);

// A dead position: no sequence of legal moves can end in mate, so the game is drawn. With one king
// of each side, that is when besides the kings there stands nothing, a single bishop or a single
// knight, or bishops alone (of either side, any number) all on squares of one colour. No other
// material counts as dead, however unlikely a mate.
bool IsDeadPosition(const BoardCells& board);
