// The engine position: reading and writing the host's snapshot, making and unmaking moves, and
// the attack tests that decide legality.
#include <bit>
#include <cassert>
#include <cstdlib>
#include <new>

#include "engine/attack_tables.h"
#include "engine/engine.h"
#include "engine/geometry.h"

namespace engine {

static_assert(PieceLetters[6 * White + Pawn] == 'P' && PieceLetters[6 * Black + King] == 'k',
              "piece letters follow the colour and piece codes");

// calloc: large blocks come straight from the system, zeroed and mapped page by page as they are
// first written (a value-initialised array would be written whole at once).
MoveStack::MoveStack() : arrays_(static_cast<Arrays*>(std::calloc(1, sizeof(Arrays)))) {
  if (!arrays_) throw std::bad_alloc();
  Move = arrays_->Move;
  Score = arrays_->Score;
}

void MoveStack::Free::operator()(Arrays* arrays) const {
  std::free(arrays);
}

ChessEngine::ChessEngine() = default;

void ChessEngine::ReadBoard(const PositionSnapshot& snapshot) {
  for (int i = 0; i < 64; ++i) {
    // Only a real piece letter gives a colour: a colour without a piece would index past the
    // piece tables later on. The letters' order is that of the colour and piece codes.
    const std::size_t n = PieceLetters.find(snapshot.Board[i + 1]);
    const bool empty = n == std::string_view::npos;
    Color[i] = empty ? Empty : static_cast<int>(n / 6);
    Piece[i] = empty ? Empty : static_cast<int>(n % 6);
  }
  RebuildDerivedState();
  SideToMove = snapshot.WhiteToMove ? White : Black;
  OtherSide = 1 - SideToMove;
  CastleRights = snapshot.CastlingAllowed.Bits();
  const int ep = snapshot.EnPassant;
  EnPassantTarget = ep >= 1 && ep <= 64 ? ep - 1 : -1;
  Ply = 0;
  ListStart[0] = 0;
  assert(IsConsistent());
}

void ChessEngine::RebuildDerivedState() {
  for (auto& side : PieceBits)
    for (std::uint64_t& bits : side) bits = 0;
  ColorBits[White] = ColorBits[Black] = 0;
  TableScore[White] = TableScore[Black] = 0;
  for (int sq = 0; sq < 64; ++sq)
    if (Color[sq] != Empty) Put(sq, Color[sq], Piece[sq]);
}

PositionSnapshot ChessEngine::Snapshot() const {
  PositionSnapshot snapshot;
  snapshot.Board.fill(' ');
  snapshot.Board[kBoardCells - 1] = '\0';
  for (int i = 0; i < 64; ++i) {
    if (Color[i] != Empty) snapshot.Board[i + 1] = PieceLetters[6 * Color[i] + Piece[i]];
  }
  snapshot.WhiteToMove = SideToMove == White;
  snapshot.CastlingAllowed = CastleSet::FromBits(static_cast<std::uint8_t>(CastleRights));
  snapshot.EnPassant = static_cast<Square>(EnPassantTarget + 1);
  return snapshot;
}

bool ChessEngine::MakeMove(EngineMove move) {
  return MakeMove(move, false);
}

bool ChessEngine::MakeMove(EngineMove move, bool notInCheck) {
  const int f = move.From;
  const int t = move.To;
  if (move.Has(Castling)) {
    if (!notInCheck && InCheck(SideToMove)) return false;
    // The king's path must be empty and unattacked; for queen side castling the rook's extra
    // square b1/b8 must be empty but may be attacked.
    auto free = [this](int sq) { return Color[sq] == Empty && !IsAttacked(sq, OtherSide); };
    int rookFrom = 0;
    int rookTo = 0;
    switch (t) {
      case kG1:
        if (!free(kF1) || !free(kG1)) return false;
        rookFrom = kH1, rookTo = kF1;
        break;
      case kC1:
        if (Color[kB1] != Empty || !free(kC1) || !free(kD1)) return false;
        rookFrom = kA1, rookTo = kD1;
        break;
      case kG8:
        if (!free(kF8) || !free(kG8)) return false;
        rookFrom = kH8, rookTo = kF8;
        break;
      case kC8:
        if (Color[kB8] != Empty || !free(kC8) || !free(kD8)) return false;
        rookFrom = kA8, rookTo = kD8;
        break;
      default:
        return false;
    }
    Clear(rookFrom);
    Put(rookTo, SideToMove, Rook);
  }

  UndoStack[Ply] = {move, Piece[t], CastleRights, EnPassantTarget};
  ++Ply;
  CastleRights &= CastleMask[f] & CastleMask[t];
  if (move.Has(DoublePush))
    EnPassantTarget = SideToMove == White ? t + 8 : t - 8;
  else
    EnPassantTarget = -1;
  const int moved = move.Has(Promotion) ? move.Promote : Piece[f];
  Clear(t);
  Clear(f);
  Put(t, SideToMove, moved);
  if (move.Has(EnPassantCapture)) Clear(SideToMove == White ? t + 8 : t - 8);
  OtherSide = SideToMove;
  SideToMove = 1 - SideToMove;
  if (MayExposeKing(move, moved, notInCheck) && InCheck(OtherSide)) {
    UnmakeMove();
    return false;
  }
  assert(IsConsistent());
  return true;
}

// Whether the move just made by OtherSide can have left its king attacked. When the king was not
// attacked before, a move of another piece (not en passant, which empties a second square) can
// expose it only by opening a line through the square it left.
bool ChessEngine::MayExposeKing(EngineMove move, int moved, bool notInCheck) const {
  if (!notInCheck || moved == King || move.Has(EnPassantCapture)) return true;
  const std::uint64_t kings = PieceBits[OtherSide][King];
  if (!kings) return false;
  const int king = std::countr_zero(kings);
  return ((RookLines[king] | BishopLines[king]) >> move.From) & 1;
}

void ChessEngine::UnmakeMove() {
  OtherSide = SideToMove;
  SideToMove = 1 - SideToMove;
  --Ply;
  const UndoRecord& undo = UndoStack[Ply];
  CastleRights = undo.CastleRights;
  EnPassantTarget = undo.EnPassantTarget;
  const EngineMove move = undo.Move;
  const int f = move.From;
  const int t = move.To;
  const int moved = move.Has(Promotion) ? static_cast<int>(Pawn) : Piece[t];
  Clear(t);
  Put(f, SideToMove, moved);
  if (undo.Captured != Empty) Put(t, OtherSide, undo.Captured);
  if (move.Has(Castling)) {
    int rookFrom = kD8, rookTo = kA8;
    if (t == kG8) rookFrom = kF8, rookTo = kH8;
    if (t == kC1) rookFrom = kD1, rookTo = kA1;
    if (t == kG1) rookFrom = kF1, rookTo = kH1;
    Clear(rookFrom);
    Put(rookTo, SideToMove, Rook);
  }
  if (move.Has(EnPassantCapture)) Put(SideToMove == White ? t + 8 : t - 8, OtherSide, Pawn);
  assert(IsConsistent());
}

bool ChessEngine::InCheck(int side) const {
  // The king on the lowest square counts when a host sets up several.
  const std::uint64_t kings = PieceBits[side][King];
  return kings != 0 && IsAttacked(std::countr_zero(kings), 1 - side);
}

// Looks outward from the square for each kind of attacker. This answers exactly as scanning every
// piece of bySide would, since every attack is symmetric along its ray, and the precomputed sets
// skip the kinds of attacker that cannot reach the square at all.
bool ChessEngine::IsAttacked(int square, int bySide) const {
  const std::uint64_t(&bits)[6] = PieceBits[bySide];
  if ((PawnAttackers[bySide][square] & bits[Pawn]) || (KnightTargets[square] & bits[Knight]) ||
      (KingTargets[square] & bits[King]))
    return true;
  const std::uint64_t queens = bits[Queen];
  if ((RookLines[square] & (bits[Rook] | queens)) && SliderAttacks(square, bySide, Rook))
    return true;
  return (BishopLines[square] & (bits[Bishop] | queens)) && SliderAttacks(square, bySide, Bishop);
}

// Whether a piece of bySide that slides like `slider` (Rook or Bishop), or a queen, sees the
// square along one of the slider's rays.
bool ChessEngine::SliderAttacks(int square, int bySide, int slider) const {
  const std::uint64_t candidates = PieceBits[bySide][slider] | PieceBits[bySide][Queen];
  const std::uint64_t occupied = ColorBits[White] | ColorBits[Black];
  for (int d = 0; d < RayCount[slider]; ++d) {
    const std::uint64_t ray = RaySquares[slider][d][square];
    if (!(ray & candidates)) continue;
    // The first occupied square along the ray decides: an attacker there, or a blocker.
    const int first = NearestOnRay(ray & occupied, RayOffsets[slider][d]);
    if ((candidates >> first) & 1) return true;
  }
  return false;
}

bool ChessEngine::IsConsistent() const {
  std::int32_t score[2] = {0, 0};
  for (int sq = 0; sq < 64; ++sq) {
    const int color = Color[sq];
    const int piece = Piece[sq];
    const std::uint64_t bit = std::uint64_t{1} << sq;
    if ((color == Empty) != (piece == Empty) || piece < Pawn || piece > Empty) return false;
    if (color == Empty) {
      if ((ColorBits[White] | ColorBits[Black]) & bit) return false;
      continue;
    }
    if ((color != White && color != Black) || !(PieceBits[color][piece] & bit)) return false;
    score[color] += PieceSquare[color][piece][sq];
  }
  for (int color : {White, Black}) {
    std::uint64_t all = 0;
    int count = 0;
    for (std::uint64_t bits : PieceBits[color]) all |= bits, count += std::popcount(bits);
    if (all != ColorBits[color] || count != std::popcount(all)) return false;
    if (score[color] != TableScore[color]) return false;
  }
  return (SideToMove == White || SideToMove == Black) && OtherSide == 1 - SideToMove &&
         CastleRights >= 0 && CastleRights <= 15 && EnPassantTarget >= -1 && EnPassantTarget < 64 &&
         Ply >= 0 && Ply < kMaxPly;
}

}  // namespace engine
