// The vocabulary every part of Brenvik speaks: squares, piece letters, castling rights and
// the board as 66 character cells.
//
// Contract:
// - Square is an ordinal in one byte: None = 0, then A8 = 1 ... H8 = 8, A7 = 9 ... H1 = 64.
//   Rank 8 comes first, files A to H within a rank. Rules and record work on these ordinals.
// - Files are numbered 1 (A) to 8 (H), ranks 1 to 8. SquareAt returns None for any file or rank
//   outside 1..8, so a step off the board never wraps to the other edge.
// - A board is 66 chars: cells 1..64 hold the squares A8..H1, cell 0 (the cell of None) never holds
//   a piece letter, cell 65 is NUL so that cells 1..64 read as one 64-character position text.
// - Piece letters: PNBRQK White, pnbrqk Black, ' ' empty (game/pieces.h).
// - Square names are a file letter a..h and a rank digit 1..8, "e4"; SquareText writes them and
//   SquareNamed reads them, the one writer and reader of every notation.
// - CastleSet is one byte with the bit values the engine reads directly: WhiteKingSide 1,
//   WhiteQueenSide 2, BlackKingSide 4, BlackQueenSide 8.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/pieces.h"

// clang-format off
enum Square : std::uint8_t {
  None,
  A8, B8, C8, D8, E8, F8, G8, H8,
  A7, B7, C7, D7, E7, F7, G7, H7,
  A6, B6, C6, D6, E6, F6, G6, H6,
  A5, B5, C5, D5, E5, F5, G5, H5,
  A4, B4, C4, D4, E4, F4, G4, H4,
  A3, B3, C3, D3, E3, F3, G3, H3,
  A2, B2, C2, D2, E2, F2, G2, H2,
  A1, B1, C1, D1, E1, F1, G1, H1,
};
// clang-format on

inline constexpr int kSquareCount = 64;
inline constexpr int kBoardCells = 66;

// 1 (A) .. 8 (H); 0 for None.
constexpr int SquareFile(int s) {
  return s == None ? 0 : ((s - 1) % 8) + 1;
}
// 1 .. 8 for a square 1..64.
constexpr int SquareRank(int s) {
  return 8 - ((s - 1) / 8);
}
// The square of (file, rank), or None when either lies outside 1..8.
constexpr Square SquareAt(int file, int rank) {
  if (file < 1 || file > 8 || rank < 1 || rank > 8) return None;
  return static_cast<Square>((8 - rank) * 8 + file);
}

// The letter of a file 1..8 and the digit of a rank 1..8.
constexpr char FileLetter(int file) {
  return static_cast<char>('a' + file - 1);
}
constexpr char RankDigit(int rank) {
  return static_cast<char>('0' + rank);
}
// The file of a letter a..h and the rank of a digit 1..8; 0 for any other character.
constexpr int FileOfLetter(char c) {
  return c >= 'a' && c <= 'h' ? c - 'a' + 1 : 0;
}
constexpr int RankOfDigit(char c) {
  return c >= '1' && c <= '8' ? c - '0' : 0;
}
// A square's name in small letters, "e4"; the square must be 1..64.
inline std::string SquareText(Square s) {
  return {FileLetter(SquareFile(s)), RankDigit(SquareRank(s))};
}
// The square a two-character name ("e4") names; None for any other text.
constexpr Square SquareNamed(std::string_view name) {
  if (name.size() != 2) return None;
  return SquareAt(FileOfLetter(name[0]), RankOfDigit(name[1]));
}

// The standard starting position: its FEN, the one place it is written, and its 64 cells from A8
// as the record and the board hold them, read from the FEN's placement.
inline constexpr std::string_view kStartFen =
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
inline constexpr std::array<char, kSquareCount> kInitialCells = [] {
  std::array<char, kSquareCount> cells{};
  std::size_t n = 0;
  for (const char c : kStartFen.substr(0, kStartFen.find(' '))) {
    if (c >= '1' && c <= '8') {
      for (int k = 0; k < c - '0'; ++k) cells[n++] = ' ';
    } else if (c != '/') {
      cells[n++] = c;
    }
  }
  return cells;
}();
inline constexpr std::string_view InitialPosition(kInitialCells.data(), kInitialCells.size());

enum CanStillCastle : std::uint8_t { WhiteKingSide, WhiteQueenSide, BlackKingSide, BlackQueenSide };

// A set of CanStillCastle in one byte: bit n is member n.
class CastleSet {
 public:
  constexpr CastleSet() = default;
  constexpr CastleSet(std::initializer_list<CanStillCastle> members) {
    for (CanStillCastle m : members) Include(m);
  }
  static constexpr CastleSet FromBits(std::uint8_t bits) {
    CastleSet s;
    s.bits_ = bits & 0x0F;
    return s;
  }
  static constexpr CastleSet All() { return FromBits(0x0F); }

  constexpr std::uint8_t Bits() const { return bits_; }
  constexpr bool Contains(CanStillCastle m) const { return bits_ & Bit(m); }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr void Include(CanStillCastle m) { bits_ |= Bit(m); }
  constexpr void Exclude(CanStillCastle m) { bits_ &= static_cast<std::uint8_t>(~Bit(m)); }
  constexpr bool operator==(const CastleSet&) const = default;

 private:
  static constexpr std::uint8_t Bit(CanStillCastle m) { return static_cast<std::uint8_t>(1u << m); }
  std::uint8_t bits_ = 0;
};

using BoardCells = std::array<char, kBoardCells>;

// What the engine copies from the game when it starts a search.
struct PositionSnapshot {
  BoardCells Board{};  // cells as described above
  bool WhiteToMove = true;
  CastleSet CastlingAllowed;
  Square EnPassant = None;
  bool operator==(const PositionSnapshot&) const = default;
};
