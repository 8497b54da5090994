// The time the autosave adds after a move: the real window (offscreen platform, fresh
// configuration, data and cache folders) plays 200 half-moves of two-player games, chosen at
// random among the legal moves with a fixed seed (a new game whenever one ends), and after each
// move the write the move asked for is timed on its own. Prints the median and the worst, and
// the same for making the text alone.
//
//   bench_autosave [half-moves]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/game_window.h"
#include "app/saved_game.h"

namespace {

// The moves' sounds are not part of what is measured.
class Silence final : public TSoundPlayer {
 public:
  void Play(const QString&) override {}
};

std::vector<std::pair<Square, Square>> LegalMoves(const TChessBrd& board) {
  std::vector<std::pair<Square, Square>> moves;
  for (int from = A8; from <= H1; ++from)
    for (int to = A8; to <= H1; ++to)
      if (board.IsLegalMove(Square(from), Square(to))) moves.emplace_back(Square(from), Square(to));
  return moves;
}

}  // namespace

int main(int argc, char** argv) {
  const int halfMoves = argc > 1 ? std::atoi(argv[1]) : 200;
  QTemporaryDir home;
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
    qputenv(variable, (home.path() + "/" + variable).toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  QApplication::setOrganizationName("brenvik");
  QApplication::setApplicationName("brenvik");

  GameWindow window(std::make_unique<Silence>());
  window.ShowCoveringScreen();
  QApplication::processEvents();
  window.TwoPlayersClick();
  QApplication::processEvents();

  std::mt19937 random(20261216);
  std::vector<double> times;
  std::vector<double> textTimes;
  int games = 1;
  std::size_t longest = 0;
  while (static_cast<int>(times.size()) < halfMoves) {
    TChessBrd& board = *window.Board;
    const auto moves = LegalMoves(board);
    if (moves.empty() || board.Outcome() != GameOutcome::Ongoing) {
      window.NewGameClick();
      window.TwoPlayersClick();
      QApplication::processEvents();
      ++games;
      continue;
    }
    const auto [from, to] = moves[random() % moves.size()];
    board.PerformMove(from, to);
    // The write the move posted, done now and timed; the posted call then finds nothing to do.
    const auto start = std::chrono::steady_clock::now();
    window.SaveGameNow();
    const auto end = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    // Of which the text: the game as PGN with the window's tags.
    SavedGame saved;
    const auto textStart = std::chrono::steady_clock::now();
    saved.Game = window.GameAsPgn();
    const std::string text = WriteSavedGame(saved);
    const auto textEnd = std::chrono::steady_clock::now();
    textTimes.push_back(std::chrono::duration<double, std::milli>(textEnd - textStart).count());
    longest = std::max(longest, window.GameAsPgn().Moves.size());
    QApplication::processEvents();
  }
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  std::sort(textTimes.begin(), textTimes.end());
  std::printf(
      "autosave after a move: %zu moves in %d games (longest %zu half-moves), "
      "file %lld bytes at the end\n",
      times.size(), games, longest, static_cast<long long>(QFileInfo(AutosavePath()).size()));
  std::printf("  median %.3f ms, worst %.3f ms, best %.3f ms\n", sorted[sorted.size() / 2],
              sorted.back(), sorted.front());
  std::printf("  of which the text: median %.3f ms, worst %.3f ms (the rest is the atomic write)\n",
              textTimes[textTimes.size() / 2], textTimes.back());
  return 0;
}
