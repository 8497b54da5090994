// What a host needs beyond the search: the legal moves, playing one for good, and perft counts.
#include "engine/engine.h"

namespace engine {

std::vector<EngineMove> ChessEngine::LegalMoves() {
  std::vector<EngineMove> legal;
  GenerateMoves();
  for (int i = ListStart[Ply]; i < ListEnd[Ply]; ++i) {
    if (!MakeMove(MoveList.Move[i])) continue;
    UnmakeMove();
    legal.push_back(MoveList.Move[i]);
  }
  return legal;
}

bool ChessEngine::PlayMove(EngineMove move) {
  GenerateMoves();
  for (int i = ListStart[Ply]; i < ListEnd[Ply]; ++i) {
    const EngineMove m = MoveList.Move[i];
    if (m.From != move.From || m.To != move.To || m.Promote != move.Promote) continue;
    if (!MakeMove(m)) return false;
    Ply = 0;
    return true;
  }
  return false;
}

std::uint64_t ChessEngine::Perft(int depth) {
  return depth <= 0 ? 1 : PerftAtPly(depth);
}

std::vector<std::pair<EngineMove, std::uint64_t>> ChessEngine::Divide(int depth) {
  std::vector<std::pair<EngineMove, std::uint64_t>> counts;
  if (depth <= 0) return counts;
  GenerateMoves();
  for (int i = ListStart[Ply]; i < ListEnd[Ply]; ++i) {
    const EngineMove m = MoveList.Move[i];
    if (!MakeMove(m)) continue;
    counts.emplace_back(m, PerftAtPly(depth - 1));
    UnmakeMove();
  }
  return counts;
}

// Leaf count below the current position; the per-ply tables bound the depth as in the search.
std::uint64_t ChessEngine::PerftAtPly(int depth) {
  if (depth == 0) return 1;
  if (Ply >= kMaxPly - 1) return 0;
  GenerateMoves();
  std::uint64_t leaves = 0;
  for (int i = ListStart[Ply]; i < ListEnd[Ply]; ++i) {
    if (!MakeMove(MoveList.Move[i])) continue;
    leaves += depth == 1 ? 1 : PerftAtPly(depth - 1);
    UnmakeMove();
  }
  return leaves;
}

}  // namespace engine
