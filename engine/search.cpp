// Iterative-deepening alpha-beta (negamax, fail-hard) with check extension, quiescence search and
// move ordering by the previous principal variation, captures and the history table.
#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace engine {

void ChessEngine::Think(int depth) {
  Ply = 0;
  Nodes = 0;
  PrepareEvaluation();
  const std::int32_t score = Iterate(depth, true);
  if (!EarlierPositions.empty() && depth >= 1 && score >= kGuardScore &&
      !StopRequested.load(std::memory_order_relaxed))
    AvoidThirdRepetition(depth);
  EarlierPositions.clear();
}

// Iterations 1..depth of the search from the root; returns the last one's score. Only completed
// iterations are reported, and only when `report` is set.
std::int32_t ChessEngine::Iterate(int depth, bool report) {
  std::fill(&History[0][0], &History[0][0] + 64 * 64, 0);
  FollowPV = true;
  std::int32_t score = 0;
  for (int d = 1; d <= depth; ++d) {
    if (StopRequested.load(std::memory_order_relaxed)) break;
    FollowPV = true;
    const std::uint64_t before = Nodes;
    score = AlphaBeta(-kMateScore, kMateScore, d);
    // A stopped iteration's values and line are worthless: report only completed ones.
    if (StopRequested.load(std::memory_order_relaxed) || !report) continue;
    Report(d, score, Nodes - before);
  }
  return score;
}

void ChessEngine::Report(int depth, std::int32_t score, std::uint64_t nodes) {
  if (!OnIteration) return;
  SearchIteration iteration;
  iteration.Depth = depth;
  iteration.Score = score;
  iteration.Nodes = nodes;
  iteration.PV.assign(&PV[0][0], &PV[0][0] + PVLength[0]);
  OnIteration(iteration);
}

// Makes m followed by the child's line the best line of this ply.
void ChessEngine::SetPV(EngineMove m) {
  PV[Ply][Ply] = m;
  for (int j = Ply + 1; j < PVLength[Ply + 1]; ++j) PV[Ply][j] = PV[Ply + 1][j];
  PVLength[Ply] = PVLength[Ply + 1];
}

// The value of a node at the last ply the tables hold: its static evaluation inside the window.
std::int32_t ChessEngine::ValueAtPlyCap(std::int32_t alpha, std::int32_t beta) {
  PVLength[Ply] = Ply;
  return std::clamp(Evaluate(), alpha, beta);
}

bool ChessEngine::IsRootMove(EngineMove m) const {
  for (int i = 0; i < RootMoveCount; ++i) {
    const EngineMove r = RootMoves[i];
    if (r.From == m.From && r.To == m.To && r.Promote == m.Promote) return true;
  }
  return false;
}

std::int32_t ChessEngine::AlphaBeta(std::int32_t alpha, std::int32_t beta, int depth) {
  if (++Nodes > NodeLimit) [[unlikely]]
    StopRequested.store(true, std::memory_order_relaxed);
  if (StopRequested.load(std::memory_order_relaxed)) return 0;
  if (depth == 0) return Quiescence(alpha, beta);
  if (Ply >= kMaxPly - 1) return ValueAtPlyCap(alpha, beta);
  PVLength[Ply] = Ply;
  const bool inCheck = InCheck(SideToMove);
  if (inCheck) ++depth;
  GenerateMoves();
  if (FollowPV) BoostPVMove();
  bool found = false;
  for (int i = ListStart[Ply]; i < ListEnd[Ply]; ++i) {
    if (StopRequested.load(std::memory_order_relaxed)) break;
    PickMove(i);
    const EngineMove m = MoveList.Move[i];
    if (Ply == 0 && RootMoveCount > 0 && !IsRootMove(m)) continue;
    if (!MakeMove(m, !inCheck)) continue;
    found = true;
    const std::int32_t x = -AlphaBeta(-beta, -alpha, depth - 1);
    UnmakeMove();
    if (x > alpha) {
      // Saturates so that a very long search cannot overflow an ordering score, PV bonus included.
      History[m.From][m.To] = std::min(History[m.From][m.To] + depth, kHistoryLimit);
      if (x >= beta) return beta;
      alpha = x;
      SetPV(m);
    }
  }
  if (!found) return inCheck ? -kMateScore + Ply : 0;
  return alpha;
}

std::int32_t ChessEngine::Quiescence(std::int32_t alpha, std::int32_t beta) {
  // The stop reaches the capture search too: in a position crowded with queens its sequences of
  // captures are practically endless.
  if (++Nodes > NodeLimit) [[unlikely]]
    StopRequested.store(true, std::memory_order_relaxed);
  if (StopRequested.load(std::memory_order_relaxed)) return 0;
  if (Ply >= kMaxPly - 1) return ValueAtPlyCap(alpha, beta);
  PVLength[Ply] = Ply;
  const bool inCheck = InCheck(SideToMove);
  if (inCheck) {
    GenerateMoves();
  } else {
    const std::int32_t standPat = Evaluate();
    if (standPat >= beta) return beta;
    if (standPat > alpha) alpha = standPat;
    GenerateCaptures();
  }
  if (FollowPV) BoostPVMove();
  bool found = false;
  for (int i = ListStart[Ply]; i < ListEnd[Ply]; ++i) {
    if (StopRequested.load(std::memory_order_relaxed)) break;
    PickMove(i);
    const EngineMove m = MoveList.Move[i];
    if (!MakeMove(m, !inCheck)) continue;
    found = true;
    const std::int32_t x = -Quiescence(-beta, -alpha);
    UnmakeMove();
    if (x > alpha) {
      if (x >= beta) return beta;
      alpha = x;
      SetPV(m);
    }
  }
  if (!found && inCheck) return -kMateScore + Ply;
  return alpha;
}

void ChessEngine::PickMove(int i) {
  // The best is the earliest entry of the highest score above -1, or entry i when none is above
  // -1: found as the maximum first, then its first occurrence, which scans faster than one loop.
  const std::int32_t* score = MoveList.Score;
  const int end = ListEnd[Ply];
  std::int32_t best = -1;
  for (int j = i; j < end; ++j) best = std::max(best, score[j]);
  int at = i;
  if (best >= 0)
    while (score[at] != best) ++at;
  std::swap(MoveList.Move[i], MoveList.Move[at]);
  std::swap(MoveList.Score[i], MoveList.Score[at]);
}

void ChessEngine::BoostPVMove() {
  FollowPV = false;
  const EngineMove pv = PV[0][Ply];
  for (int i = ListStart[Ply]; i < ListEnd[Ply]; ++i) {
    if (MoveList.Move[i].From == pv.From && MoveList.Move[i].To == pv.To) {
      MoveList.Score[i] += kPVBonus;
      FollowPV = true;
      return;
    }
  }
}

}  // namespace engine
