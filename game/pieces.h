// The pieces as the game writes them: one letter each, its side by its case, its kind, its value
// and which kinds a pawn may become.
//
// Contract:
// - Piece letters: PNBRQK White, pnbrqk Black; ' ' is an empty cell. Every other character is no
//   piece: its side is -1, its kind -1 and its value 0.
// - The index n of a letter in PieceLetters gives its colour, n / 6 (0 White, 1 Black), and its
//   kind, n % 6 (pawn, knight, bishop, rook, queen, king): the order of the engine's piece codes
//   and of the columns of a piece-set bitmap.
// - Values are in pawns, the usual 1, 3, 3, 5, 9; a king has none.
#pragma once

#include <string_view>

inline constexpr std::string_view PieceLetters = "PNBRQKpnbrqk";
constexpr bool IsPieceLetter(char c) {
  return PieceLetters.find(c) != std::string_view::npos;
}

// The side of a piece letter: 1 White, 0 Black, -1 anything else. The ranges are character
// ranges ('B'..'R' and 'b'..'r'), which cover every piece letter and never a blank or a NUL.
constexpr int PieceSide(char c) {
  if (c >= 'B' && c <= 'R') return 1;
  if (c >= 'b' && c <= 'r') return 0;
  return -1;
}

// The capital and the small form of a letter; any other character stays as it is. A piece
// letter's capital is White's piece of that kind, its small form Black's.
constexpr char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char LowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// The letter of a kind (given by its letter in either case) for one side.
constexpr char PieceOfSide(char kind, bool white) {
  return white ? UpperCase(kind) : LowerCase(kind);
}

// The kind of a piece letter, 0 (pawn) .. 5 (king), or -1.
constexpr int PieceKind(char c) {
  const std::size_t n = PieceLetters.find(c);
  return n == std::string_view::npos ? -1 : static_cast<int>(n % 6);
}
constexpr bool IsPawn(char c) {
  return LowerCase(c) == 'p';
}
constexpr bool IsKing(char c) {
  return LowerCase(c) == 'k';
}

// A piece's value in pawns.
constexpr int PieceValueInPawns(char c) {
  constexpr int kValues[6] = {1, 3, 3, 5, 9, 0};
  const int kind = PieceKind(c);
  return kind < 0 ? 0 : kValues[kind];
}

// The kinds a pawn may become, as capitals, the strongest first.
inline constexpr std::string_view kPromotionKinds = "QRBN";
// Whether a capital names a kind a pawn may become (N, B, R or Q).
constexpr bool IsPromotionKind(char upper) {
  return upper != '\0' && kPromotionKinds.find(upper) != std::string_view::npos;
}
