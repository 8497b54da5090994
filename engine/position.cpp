// The engine position: reading and writing the host's snapshot, making and unmaking moves, and
// the attack tests that decide legality.
#include <cassert>

#include "engine/engine.h"
#include "engine/geometry.h"

namespace engine {
namespace {

constexpr char kWhiteLetters[] = "PNBRQK";
constexpr char kBlackLetters[] = "pnbrqk";

// Piece code of a piece letter, or Empty for anything else.
int PieceOfLetter(char c, int color) {
  const char* letters = color == White ? kWhiteLetters : kBlackLetters;
  for (int p = Pawn; p <= King; ++p)
    if (letters[p] == c) return p;
  return Empty;
}

}  // namespace

ChessEngine::ChessEngine() = default;

void ChessEngine::ReadBoard(const PositionSnapshot& snapshot) {
  for (int i = 0; i < 64; ++i) {
    const char c = snapshot.Board[i + 1];
    const int side = PieceSide(c);
    // Only a real piece letter gives a colour: a colour without a piece would index past the
    // piece tables later on.
    const int color = side == 1 ? int{White} : side == 0 ? int{Black} : int{Empty};
    const int piece = color == Empty ? Empty : PieceOfLetter(c, color);
    Color[i] = piece == Empty ? Empty : color;
    Piece[i] = piece;
  }
  SideToMove = snapshot.WhiteToMove ? White : Black;
  OtherSide = 1 - SideToMove;
  CastleRights = snapshot.CastlingAllowed.Bits();
  const int ep = snapshot.EnPassant;
  EnPassantTarget = ep >= 1 && ep <= 64 ? ep - 1 : -1;
  Ply = 0;
  ListStart[0] = 0;
  assert(IsConsistent());
}

PositionSnapshot ChessEngine::Snapshot() const {
  PositionSnapshot snapshot;
  snapshot.Board.fill(' ');
  snapshot.Board[kBoardCells - 1] = '\0';
  for (int i = 0; i < 64; ++i) {
    if (Color[i] == White) snapshot.Board[i + 1] = kWhiteLetters[Piece[i]];
    if (Color[i] == Black) snapshot.Board[i + 1] = kBlackLetters[Piece[i]];
  }
  snapshot.WhiteToMove = SideToMove == White;
  snapshot.CastlingAllowed = CastleSet::FromBits(static_cast<std::uint8_t>(CastleRights));
  snapshot.EnPassant = static_cast<Square>(EnPassantTarget + 1);
  return snapshot;
}

bool ChessEngine::MakeMove(EngineMove move) {
  const int f = move.From;
  const int t = move.To;
  if (move.Has(Castling)) {
    if (InCheck(SideToMove)) return false;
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
    Color[rookTo] = SideToMove;
    Piece[rookTo] = Rook;
    Color[rookFrom] = Empty;
    Piece[rookFrom] = Empty;
  }

  UndoStack[Ply] = {move, Piece[t], CastleRights, EnPassantTarget};
  ++Ply;
  CastleRights &= CastleMask[f] & CastleMask[t];
  if (move.Has(DoublePush))
    EnPassantTarget = SideToMove == White ? t + 8 : t - 8;
  else
    EnPassantTarget = -1;
  Color[t] = SideToMove;
  Piece[t] = move.Has(Promotion) ? move.Promote : Piece[f];
  Color[f] = Empty;
  Piece[f] = Empty;
  if (move.Has(EnPassantCapture)) {
    const int behind = SideToMove == White ? t + 8 : t - 8;
    Color[behind] = Empty;
    Piece[behind] = Empty;
  }
  OtherSide = SideToMove;
  SideToMove = 1 - SideToMove;
  if (InCheck(OtherSide)) {
    UnmakeMove();
    return false;
  }
  assert(IsConsistent());
  return true;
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
  Color[f] = SideToMove;
  Piece[f] = move.Has(Promotion) ? static_cast<int>(Pawn) : Piece[t];
  if (undo.Captured == Empty) {
    Color[t] = Empty;
    Piece[t] = Empty;
  } else {
    Color[t] = OtherSide;
    Piece[t] = undo.Captured;
  }
  if (move.Has(Castling)) {
    int rookFrom = kD8, rookTo = kA8;
    if (t == kG8) rookFrom = kF8, rookTo = kH8;
    if (t == kC1) rookFrom = kD1, rookTo = kA1;
    if (t == kG1) rookFrom = kF1, rookTo = kH1;
    Color[rookTo] = SideToMove;
    Piece[rookTo] = Rook;
    Color[rookFrom] = Empty;
    Piece[rookFrom] = Empty;
  }
  if (move.Has(EnPassantCapture)) {
    const int behind = SideToMove == White ? t + 8 : t - 8;
    Color[behind] = OtherSide;
    Piece[behind] = Pawn;
  }
  assert(IsConsistent());
}

bool ChessEngine::InCheck(int side) const {
  for (int sq = 0; sq < 64; ++sq)
    if (Piece[sq] == King && Color[sq] == side) return IsAttacked(sq, 1 - side);
  return false;
}

// Looks outward from the square for each kind of attacker; this answers exactly as scanning every
// piece of bySide would, because every attack in this game is symmetric along its ray.
bool ChessEngine::IsAttacked(int square, int bySide) const {
  const int origin = MailboxIndex[square];
  auto holds = [this, bySide](int sq, int piece) {
    return sq >= 0 && Color[sq] == bySide && Piece[sq] == piece;
  };
  // A White pawn attacks up the board, so it stands below the square (higher mailbox entries).
  const int pawnSide = bySide == White ? 1 : -1;
  if (holds(Mailbox[origin + 9 * pawnSide], Pawn) || holds(Mailbox[origin + 11 * pawnSide], Pawn))
    return true;
  for (int d = 0; d < 8; ++d) {
    if (holds(Mailbox[origin + RayOffsets[Knight][d]], Knight)) return true;
    if (holds(Mailbox[origin + RayOffsets[King][d]], King)) return true;
  }
  for (int d = 0; d < 8; ++d) {
    const int offset = RayOffsets[Queen][d];
    const bool diagonal = offset == -11 || offset == -9 || offset == 9 || offset == 11;
    const int slider = diagonal ? Bishop : Rook;
    for (int n = Mailbox[origin + offset]; n >= 0; n = Mailbox[MailboxIndex[n] + offset]) {
      if (Color[n] == Empty) continue;
      if (Color[n] == bySide && (Piece[n] == slider || Piece[n] == Queen)) return true;
      break;
    }
  }
  return false;
}

bool ChessEngine::IsConsistent() const {
  for (int sq = 0; sq < 64; ++sq) {
    const bool empty = Color[sq] == Empty;
    if (Color[sq] != White && Color[sq] != Black && !empty) return false;
    if (empty != (Piece[sq] == Empty) || Piece[sq] < Pawn || Piece[sq] > Empty) return false;
  }
  return (SideToMove == White || SideToMove == Black) && OtherSide == 1 - SideToMove &&
         CastleRights >= 0 && CastleRights <= 15 && EnPassantTarget >= -1 && EnPassantTarget < 64 &&
         Ply >= 0 && Ply < kMaxPly;
}

}  // namespace engine
