// Static evaluation: a per-search piece-square table with material folded in, plus pawn structure
// and rook files at every evaluated node.
#include <bit>

#include "engine/engine.h"
#include "engine/eval_tables.h"
#include "engine/geometry.h"

namespace engine {
namespace {

constexpr std::int32_t kDoubledPawn = -5;
constexpr std::int32_t kIsolatedPawn = -20;
constexpr std::int32_t kIsolatedOnOpenFile = -10;
constexpr std::int32_t kRookWithoutOwnPawn = 10;
constexpr std::int32_t kRookWithoutAnyPawn = 5;

constexpr std::uint64_t FileBits[8] = {0x0101010101010101ull << 0, 0x0101010101010101ull << 1,
                                       0x0101010101010101ull << 2, 0x0101010101010101ull << 3,
                                       0x0101010101010101ull << 4, 0x0101010101010101ull << 5,
                                       0x0101010101010101ull << 6, 0x0101010101010101ull << 7};

}  // namespace

void ChessEngine::PrepareEvaluation() {
  for (int sq = 0; sq < 64; ++sq) {
    for (int side : {White, Black}) {
      const int at = side == White ? sq : Mirror[sq];
      PieceSquare[side][Pawn][sq] = PawnAdvanceTable[at] + PieceValue[Pawn];
      PieceSquare[side][Knight][sq] = MinorPieceTable[at] + PieceValue[Knight];
      PieceSquare[side][Bishop][sq] = MinorPieceTable[at] + PieceValue[Bishop];
      PieceSquare[side][Rook][sq] = PieceValue[Rook];
      PieceSquare[side][Queen][sq] = PieceValue[Queen];
    }
  }
  // The king table and the pawn shield are chosen once here, from the root position, and hold for
  // the whole search however the material changes inside it.
  for (int side : {White, Black}) {
    std::int32_t opponentPieces = 0;
    int king = -1;
    for (int sq = 0; sq < 64; ++sq) {
      if (Color[sq] == 1 - side && Piece[sq] != Pawn) opponentPieces += PieceValue[Piece[sq]];
      if (king < 0 && Color[sq] == side && Piece[sq] == King) king = sq;
    }
    const bool endgame = opponentPieces <= kEndgamePieceTotal;
    const SquareTable& kingTable = endgame ? KingEndgameTable : KingMiddlegameTable;
    const SquareTable* shield = nullptr;
    if (!endgame && king >= 0) {
      if (FileOf(king) >= 5) shield = &KingsideShieldTable;
      if (FileOf(king) <= 2) shield = &QueensideShieldTable;
    }
    for (int sq = 0; sq < 64; ++sq) {
      const int at = side == White ? sq : Mirror[sq];
      PieceSquare[side][King][sq] = kingTable[at];
      if (shield) PieceSquare[side][Pawn][sq] += (*shield)[at];
    }
  }
  RebuildDerivedState();
}

std::int32_t ChessEngine::Evaluate() const {
  // Pawns per file, files a..h in counters 1..8; counters 0 and 9 stay 0 so that the edge files'
  // outer neighbours read as empty.
  std::int32_t pawns[2][10] = {};
  for (int c : {White, Black})
    for (int f = 0; f < 8; ++f) pawns[c][f + 1] = std::popcount(PieceBits[c][Pawn] & FileBits[f]);
  std::int32_t score[2] = {TableScore[White], TableScore[Black]};
  for (int c : {White, Black}) {
    const int o = 1 - c;
    for (std::uint64_t bits = PieceBits[c][Pawn]; bits; bits &= bits - 1) {
      const int sq = std::countr_zero(bits);
      const int f = FileOf(sq) + 1;
      if (pawns[c][f] > 1) score[c] += kDoubledPawn;
      if (pawns[c][f - 1] == 0 && pawns[c][f + 1] == 0) {
        score[c] += kIsolatedPawn;
        if (pawns[o][f] == 0) score[c] += kIsolatedOnOpenFile;
      }
      if (pawns[o][f - 1] == 0 && pawns[o][f] == 0 && pawns[o][f + 1] == 0)
        score[c] += 2 * PieceSquare[c][Pawn][sq];
    }
    for (std::uint64_t bits = PieceBits[c][Rook]; bits; bits &= bits - 1) {
      const int f = FileOf(std::countr_zero(bits)) + 1;
      if (pawns[c][f] != 0) continue;
      score[c] += kRookWithoutOwnPawn;
      if (pawns[o][f] == 0) score[c] += kRookWithoutAnyPawn;
    }
  }
  return score[SideToMove] - score[OtherSide];
}

}  // namespace engine
