// The repetition guard: at the root, after the search, a won game is not thrown away by repeating
// a position for the third time. The tree search itself knows nothing of the game's history.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/engine.h"

namespace engine {

void ChessEngine::SetGameHistory(std::vector<PositionSnapshot> earlier) {
  EarlierPositions = std::move(earlier);
}

PositionKey ChessEngine::KeyForRepetition() {
  PositionKey key;
  for (int sq = 0; sq < 64; ++sq)
    if (Color[sq] != Empty)
      key.Squares[sq] = static_cast<std::uint8_t>(6 * Color[sq] + Piece[sq] + 1);
  key.SideToMove = static_cast<std::uint8_t>(SideToMove);
  key.CastleRights = static_cast<std::uint8_t>(CastleRights);
  if (EnPassantIsLegal()) key.EnPassant = static_cast<std::int8_t>(EnPassantTarget);
  return key;
}

// Whether a pawn of the side to move can take en passant on EnPassantTarget without leaving its
// king attacked. Uses the move list at the current ply.
bool ChessEngine::EnPassantIsLegal() {
  if (EnPassantTarget < 0) return false;
  ListEnd[Ply] = ListStart[Ply];
  AddEnPassant();
  for (int i = ListStart[Ply]; i < ListEnd[Ply]; ++i) {
    if (!MakeMove(MoveList.Move[i])) continue;
    UnmakeMove();
    return true;
  }
  return false;
}

// The keys of the game's earlier positions, each read into this engine in turn; the root is read
// back at the end, as it was (ReadBoard keeps PV, History and the evaluation tables).
std::vector<PositionKey> ChessEngine::KeysOfGameHistory() {
  const PositionSnapshot root = Snapshot();
  std::vector<PositionKey> keys;
  keys.reserve(EarlierPositions.size());
  for (const PositionSnapshot& earlier : EarlierPositions) {
    ReadBoard(earlier);
    keys.push_back(KeyForRepetition());
  }
  ReadBoard(root);
  return keys;
}

// Whether the current position, or one that a move from it makes, stood twice among `seen`.
bool ChessEngine::ThirdTimeWithinOneMove(const std::vector<PositionKey>& seen) {
  const auto thirdTime = [&] {
    return std::count(seen.begin(), seen.end(), KeyForRepetition()) >= 2;
  };
  if (thirdTime()) return true;
  GenerateMoves();
  for (int i = ListStart[Ply]; i < ListEnd[Ply]; ++i) {
    if (!MakeMove(MoveList.Move[i])) continue;
    const bool repeats = thirdTime();
    UnmakeMove();
    if (repeats) return true;
  }
  return false;
}

void ChessEngine::AvoidThirdRepetition(int depth) {
  // The game's positions so far, the root's included: a reply can bring the root back.
  std::vector<PositionKey> seen = KeysOfGameHistory();
  seen.push_back(KeyForRepetition());
  const EngineMove chosen = PV[0][0];
  bool chosenRepeats = false;
  // The root moves after which neither the position they make nor any reply to it stands for the
  // third time, within RootMoves if set. A move that lets the opponent repeat hands it the draw.
  std::array<EngineMove, kMaxMovesPerPly> others;
  int otherCount = 0;
  GenerateMoves();
  for (int i = ListStart[0]; i < ListEnd[0]; ++i) {
    const EngineMove m = MoveList.Move[i];
    if (RootMoveCount > 0 && !IsRootMove(m)) continue;
    if (!MakeMove(m)) continue;
    const bool repeats = ThirdTimeWithinOneMove(seen);
    UnmakeMove();
    if (m == chosen) chosenRepeats = repeats;
    if (!repeats) others[otherCount++] = m;
  }
  if (!chosenRepeats || otherCount == 0) return;

  // Search again among the others (the host's RootMoves wait in `others` meanwhile); the first
  // search's line stays unless the second one finds a win without the repetition.
  EngineMove firstPV[kMaxPly][kMaxPly];
  std::int32_t firstPVLength[kMaxPly];
  std::copy(&PV[0][0], &PV[0][0] + kMaxPly * kMaxPly, &firstPV[0][0]);
  std::copy(PVLength, PVLength + kMaxPly, firstPVLength);
  std::swap(RootMoves, others);
  std::swap(RootMoveCount, otherCount);
  const std::uint64_t before = Nodes;
  const std::int32_t score = Iterate(depth, false);
  std::swap(RootMoves, others);
  std::swap(RootMoveCount, otherCount);
  if (!StopRequested.load(std::memory_order_relaxed) && score > 0) {
    Report(depth, score, Nodes - before);
    return;
  }
  std::copy(&firstPV[0][0], &firstPV[0][0] + kMaxPly * kMaxPly, &PV[0][0]);
  std::copy(firstPVLength, firstPVLength + kMaxPly, PVLength);
}

}  // namespace engine
