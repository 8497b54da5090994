/*
 * Builds one spoken sentence for a half-move from the position before it; the piece names come
 * from that board, and the ending for check or mate from the move's notation.
 */
#include "game/move_words.h"

std::string PieceWord(char letter) {
  switch (LowerCase(letter)) {
    case 'p':
      return "pawn";
    case 'n':
      return "knight";
    case 'b':
      return "bishop";
    case 'r':
      return "rook";
    case 'q':
      return "queen";
    case 'k':
      return "king";
  }
  return {};
}

std::string MoveInWords(const PositionSnapshot& before, const BoardMove& move) {
  const char piece = before.Board[move.From];
  const char target = before.Board[move.To];
  // The notation already judged check and mate; its last character says which.
  const std::string san = MoveToSan(before, move);
  std::string words = before.WhiteToMove ? "White: " : "Black: ";
  const bool king = IsKing(piece);
  const int fileStep = SquareFile(move.To) - SquareFile(move.From);
  // A legal king move of two files is castling: e1 to g1 gives a step of 2, kingside, and e1 to c1
  // gives -2, queenside.
  if (king && (fileStep == 2 || fileStep == -2)) {
    words += fileStep > 0 ? "castles kingside" : "castles queenside";
  } else {
    words += PieceWord(piece) + ' ' + SquareText(move.From);
    const bool pawn = IsPawn(piece);
    // An en passant capture lands on an empty square, so a pawn that changes file without a
    // target, as e5 to d6, took a pawn beside it.
    if (target != ' ')
      words += " takes " + PieceWord(target) + ' ' + SquareText(move.To);
    else if (pawn && fileStep != 0)
      words += " takes pawn " + SquareText(move.To) + " en passant";
    else
      words += " to " + SquareText(move.To);
    if (move.Promotion) words += ", promotes to " + PieceWord(move.Promotion);
  }
  if (!san.empty() && san.back() == '#')
    words += ", checkmate";
  else if (!san.empty() && san.back() == '+')
    words += ", check";
  return words;
}
