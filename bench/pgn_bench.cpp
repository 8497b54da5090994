// PGN: the time to open a file of 1 000 games (every game read, each move found from its SAN) and
// to write one. The games are random walks of 80 half-moves from the initial position (fewer when
// one ends in mate or stalemate), with tags as the match tool writes them: about the size of a
// real file of 1 000 games.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "game/pgn.h"

namespace {

constexpr int kGames = 1000;
constexpr int kPlies = 80;

std::vector<PgnGame> RandomGames() {
  std::mt19937 rng(2026);
  std::vector<PgnGame> games;
  for (int i = 0; i < kGames; ++i) {
    PgnGame game;
    game.Tags = {{"Event", "Brenvik match"},
                 {"Site", "?"},
                 {"Date", "2026.12.16"},
                 {"Round", std::to_string(i + 1)},
                 {"White", "NOVICE"},
                 {"Black", "MIDDLE"},
                 {"Result", "*"},
                 {"Termination", "adjudication"}};
    PositionSnapshot pos = game.Start.Position;
    for (int ply = 0; ply < kPlies; ++ply) {
      const std::vector<BoardMove> moves = LegalMoves(pos);
      if (moves.empty()) break;
      game.Moves.push_back(moves[rng() % moves.size()]);
      pos = AfterMove(pos, game.Moves.back());
    }
    games.push_back(std::move(game));
  }
  return games;
}

const std::vector<PgnGame>& Games() {
  static const std::vector<PgnGame> games = RandomGames();
  return games;
}

void BM_OpenPgnOf1000Games(benchmark::State& state) {
  std::string text;
  for (const PgnGame& game : Games()) text += WritePgn(game);
  for (auto _ : state) benchmark::DoNotOptimize(ReadPgn(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.counters["games"] = kGames;
}
BENCHMARK(BM_OpenPgnOf1000Games)->Unit(benchmark::kMillisecond);

void BM_WritePgnOf1000Games(benchmark::State& state) {
  for (auto _ : state) {
    std::string text;
    for (const PgnGame& game : Games()) text += WritePgn(game);
    benchmark::DoNotOptimize(text);
  }
  state.counters["games"] = kGames;
}
BENCHMARK(BM_WritePgnOf1000Games)->Unit(benchmark::kMillisecond);

}  // namespace
