// Pseudo-legal move generation into the shared move list, with each move's ordering score.
// Legality (own king left attacked, castling through check) is decided by MakeMove.
#include <bit>

#include "engine/attack_tables.h"
#include "engine/engine.h"
#include "engine/geometry.h"

namespace engine {
namespace {

constexpr std::int32_t kCaptureBase = 1000000;

bool OnLastRank(int side, int sq) {
  return side == White ? sq < 8 : sq >= 56;
}

}  // namespace

void ChessEngine::AddMove(int from, int to, int flags) {
  if ((flags & PawnMove) && OnLastRank(SideToMove, to)) {
    AddPromotions(from, to, flags);
    return;
  }
  const int at = ListEnd[Ply]++;
  MoveList.Move[at] = {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), 0,
                       static_cast<std::uint8_t>(flags)};
  MoveList.Score[at] =
      (flags & Capture) ? kCaptureBase + 10 * Piece[to] - Piece[from] : History[from][to];
}

void ChessEngine::AddPromotions(int from, int to, int flags) {
  for (int promote = Knight; promote <= Queen; ++promote) {
    const int at = ListEnd[Ply]++;
    MoveList.Move[at] = {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to),
                         static_cast<std::uint8_t>(promote),
                         static_cast<std::uint8_t>(flags | Promotion)};
    MoveList.Score[at] = kCaptureBase + 10 * promote;
  }
}

// A castling right counts only with its king and rook at home: a host may hand over rights the
// board cannot support, and castling without them would leave a coloured square with no piece.
bool ChessEngine::CastlingPiecesHome(int king, int rook) const {
  return Color[king] == SideToMove && Piece[king] == King && Color[rook] == SideToMove &&
         Piece[rook] == Rook;
}

// The en passant captures onto the target, from the squares beside the pawn that passed it. They
// exist only as after a double step: the target empty on the rank the pawn passed over, the enemy
// pawn right behind it. Any other en passant square a host sets is ignored.
void ChessEngine::AddEnPassant() {
  const int e = EnPassantTarget;
  const bool white = SideToMove == White;
  if (e < 0 || e / 8 != (white ? 2 : 5) || Color[e] != Empty) return;
  const int behind = white ? e + 8 : e - 8;
  if (Color[behind] != OtherSide || Piece[behind] != Pawn) return;
  const int left = white ? e + 7 : e - 9;
  const int right = white ? e + 9 : e - 7;
  auto ownPawn = [this](int sq) { return Color[sq] == SideToMove && Piece[sq] == Pawn; };
  if (FileOf(e) != 0 && ownPawn(left)) AddMove(left, e, Capture | PawnMove | EnPassantCapture);
  if (FileOf(e) != 7 && ownPawn(right)) AddMove(right, e, Capture | PawnMove | EnPassantCapture);
}

namespace {

// Generation shared by GenerateMoves and GenerateCaptures; capturesOnly selects the latter.
template <bool capturesOnly, typename Engine>
void GenerateInto(Engine& e) {
  const int side = e.SideToMove;
  const int other = e.OtherSide;
  e.ListEnd[e.Ply] = e.ListStart[e.Ply];
  // Squares in ascending order, as a scan of the board from index 0 would visit them.
  for (std::uint64_t own = e.ColorBits[side]; own; own &= own - 1) {
    const int i = std::countr_zero(own);
    const int piece = e.Piece[i];
    if (piece == Pawn) {
      // A pawn on its own last rank never arises in play and has nowhere to go.
      if (OnLastRank(side, i)) continue;
      const int file = FileOf(i);
      const int forward = side == White ? -8 : 8;
      const int leftCapture = side == White ? i - 9 : i + 7;
      const int rightCapture = side == White ? i - 7 : i + 9;
      if (file != 0 && e.Color[leftCapture] == other) e.AddMove(i, leftCapture, Capture | PawnMove);
      if (file != 7 && e.Color[rightCapture] == other)
        e.AddMove(i, rightCapture, Capture | PawnMove);
      const int step = i + forward;
      if (e.Color[step] != Empty) continue;
      if constexpr (capturesOnly) {
        if (OnLastRank(side, step)) e.AddMove(i, step, PawnMove);
      } else {
        e.AddMove(i, step, PawnMove);
        const bool home = side == White ? i >= 48 : i <= 15;
        if (home && e.Color[step + forward] == Empty)
          e.AddMove(i, step + forward, PawnMove | DoublePush);
      }
      continue;
    }
    const int origin = MailboxIndex[i];
    for (int d = 0; d < RayCount[piece]; ++d) {
      const int offset = RayOffsets[piece][d];
      if constexpr (capturesOnly) {
        // Only the first occupied square along the ray can be taken.
        const std::uint64_t ray = RaySquares[piece][d][i];
        if (!(ray & e.ColorBits[other])) continue;
        const int n = NearestOnRay(ray & (e.ColorBits[side] | e.ColorBits[other]), offset);
        if (e.Color[n] == other) e.AddMove(i, n, Capture);
      } else {
        for (int n = Mailbox[origin + offset]; n >= 0; n = Mailbox[MailboxIndex[n] + offset]) {
          if (e.Color[n] != Empty) {
            if (e.Color[n] == other) e.AddMove(i, n, Capture);
            break;
          }
          e.AddMove(i, n, 0);
          if (!Slides[piece]) break;
        }
      }
    }
  }
}

}  // namespace

void ChessEngine::GenerateMoves() {
  GenerateInto<false>(*this);
  if (SideToMove == White) {
    if ((CastleRights & 1) && CastlingPiecesHome(kE1, kH1)) AddMove(kE1, kG1, Castling);
    if ((CastleRights & 2) && CastlingPiecesHome(kE1, kA1)) AddMove(kE1, kC1, Castling);
  } else {
    if ((CastleRights & 4) && CastlingPiecesHome(kE8, kH8)) AddMove(kE8, kG8, Castling);
    if ((CastleRights & 8) && CastlingPiecesHome(kE8, kA8)) AddMove(kE8, kC8, Castling);
  }
  AddEnPassant();
  ListStart[Ply + 1] = ListEnd[Ply];
}

void ChessEngine::GenerateCaptures() {
  GenerateInto<true>(*this);
  AddEnPassant();
  ListStart[Ply + 1] = ListEnd[Ply];
}

}  // namespace engine
