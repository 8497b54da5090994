// The rules core: the cost of one legality test, of HasLegalMove (the 64 x 64 scan that every
// move pays for its mate and stalemate test), of a whole PerformMove, and of the repetition
// walk in a long game.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/chess_game.h"

namespace {

// A middlegame with both sides castled and pieces on most lines.
constexpr std::string_view kMiddlegame =
    "r   r k pp qbppp  n  n    p        PP    N  NP  PPQ  PP  RB R K ";

void BM_IsLegalMoveAllPairs(benchmark::State& state) {
  ChessGame game;
  game.SetPosition(kMiddlegame);
  for (auto _ : state) {
    int legal = 0;
    for (int o = 1; o <= 64; ++o)
      for (int t = 1; t <= 64; ++t)
        legal += game.IsLegalMove(static_cast<Square>(o), static_cast<Square>(t));
    benchmark::DoNotOptimize(legal);
  }
  state.SetItemsProcessed(state.iterations() * 64 * 64);
}
BENCHMARK(BM_IsLegalMoveAllPairs);

void BM_HasLegalMoveStalemate(benchmark::State& state) {
  // Nothing to find: the scan runs to its end.
  ChessGame game;
  game.SetPosition("k         Q       K      " + std::string(40, ' '));  // Qc7, Kb6
  game.SetWhiteToMove(false);
  for (auto _ : state) benchmark::DoNotOptimize(game.HasLegalMove());
}
BENCHMARK(BM_HasLegalMoveStalemate);

const std::string kKings = "    k" + std::string(56, ' ') + "K   ";

// A kings-only game of `plies` half-moves that never reaches a threefold repetition, so the
// record grows and the repetition walk gets longer with every move. Chosen before timing.
std::vector<std::pair<Square, Square>> NonRepeatingGame(int plies) {
  ChessGame game;
  game.SetPosition(kKings);
  std::map<std::string, int> seen{{game.Position(), 1}};
  std::vector<std::pair<Square, Square>> moves;
  std::mt19937 rng(7);
  for (int p = 0; p < plies; ++p) {
    std::vector<std::pair<Square, Square>> fresh, once;
    for (int o = 1; o <= 64; ++o)
      for (int t = 1; t <= 64; ++t) {
        const auto from = static_cast<Square>(o), to = static_cast<Square>(t);
        if (!game.IsLegalMove(from, to)) continue;
        std::string next = game.Position();
        std::swap(next[o - 1], next[t - 1]);
        const int count = seen[next];
        if (count < 2) (count == 0 ? fresh : once).emplace_back(from, to);
      }
    const auto& pool = fresh.empty() ? once : fresh;
    if (pool.empty()) break;
    const auto chosen = pool[rng() % pool.size()];
    game.PerformMove(chosen.first, chosen.second);
    ++seen[game.Position()];
    moves.push_back(chosen);
  }
  return moves;
}

void BM_PerformMoveLongGame(benchmark::State& state) {
  const auto moves = NonRepeatingGame(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ChessGame game;
    game.SetPosition(kKings);
    int played = 0;
    for (const auto& [from, to] : moves) played += game.PerformMove(from, to);
    benchmark::DoNotOptimize(played);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(moves.size()));
  state.counters["plies"] = static_cast<double>(moves.size());
}
BENCHMARK(BM_PerformMoveLongGame)->Arg(100)->Arg(600);

void BM_PerformMoveOpening(benchmark::State& state) {
  const std::pair<Square, Square> line[] = {{E2, E4}, {E7, E5}, {G1, F3}, {B8, C6},
                                            {F1, C4}, {G8, F6}, {E1, G1}, {F8, C5}};
  for (auto _ : state) {
    ChessGame game;
    for (const auto& [from, to] : line) benchmark::DoNotOptimize(game.PerformMove(from, to));
  }
  state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_PerformMoveOpening);

}  // namespace
