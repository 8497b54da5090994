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
constexpr std::uint64_t kFileA = 0x0101010101010101ull;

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
  // No placement has every square holding pawns of both sides: these keys match nothing.
  for (PawnEntry& entry : PawnCache) entry = PawnEntry{};
}

// The pawn-structure terms depend only on where the pawns stand (the table is fixed for the
// search), so they are kept per pawn placement; the cache changes speed, never a value.
const ChessEngine::PawnEntry& ChessEngine::PawnStructure() const {
  const std::uint64_t white = PieceBits[White][Pawn];
  const std::uint64_t black = PieceBits[Black][Pawn];
  PawnEntry& entry =
      PawnCache[((white * 0x9E3779B97F4A7C15ull) ^ (black * 0xC2B2AE3D27D4EB4Full)) >> 51];
  if (entry.WhitePawns == white && entry.BlackPawns == black) return entry;
  // Pawns per file, files a..h in counters 1..8; counters 0 and 9 stay 0 so that the edge files'
  // outer neighbours read as empty.
  std::int32_t pawns[2][10] = {};
  for (int c : {White, Black})
    for (std::uint64_t bits = PieceBits[c][Pawn]; bits; bits &= bits - 1)
      ++pawns[c][FileOf(std::countr_zero(bits)) + 1];
  for (int c : {White, Black}) {
    const int o = 1 - c;
    std::int32_t score = 0;
    for (std::uint64_t bits = PieceBits[c][Pawn]; bits; bits &= bits - 1) {
      const int sq = std::countr_zero(bits);
      const int f = FileOf(sq) + 1;
      if (pawns[c][f] > 1) score += kDoubledPawn;
      if (pawns[c][f - 1] == 0 && pawns[c][f + 1] == 0) {
        score += kIsolatedPawn;
        if (pawns[o][f] == 0) score += kIsolatedOnOpenFile;
      }
      if (pawns[o][f - 1] == 0 && pawns[o][f] == 0 && pawns[o][f + 1] == 0)
        score += 2 * PieceSquare[c][Pawn][sq];
    }
    entry.Score[c] = score;
  }
  entry.WhitePawns = white;
  entry.BlackPawns = black;
  return entry;
}

std::int32_t ChessEngine::Evaluate() const {
  const PawnEntry& pawns = PawnStructure();
  std::int32_t score[2];
  for (int c : {White, Black}) {
    score[c] = TableScore[c] + pawns.Score[c];
    for (std::uint64_t bits = PieceBits[c][Rook]; bits; bits &= bits - 1) {
      const std::uint64_t file = kFileA << FileOf(std::countr_zero(bits));
      if (PieceBits[c][Pawn] & file) continue;
      score[c] += kRookWithoutOwnPawn;
      if (!(PieceBits[1 - c][Pawn] & file)) score[c] += kRookWithoutAnyPawn;
    }
  }
  return score[SideToMove] - score[OtherSide];
}

}  // namespace engine
