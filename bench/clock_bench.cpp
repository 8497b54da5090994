// How well the chess clock keeps time: the real window (offscreen platform, fresh configuration,
// data and cache folders, the machine's clock) plays two-player games on a clock with random
// legal moves after random thinking times, White quick (up to 1 s) and Black slow (up to 6 s),
// until Black's flag falls. For each game it prints the wall-clock time from the first clock
// start to the flag against the sum of the time both clocks were charged, and how late the flag
// fell after the moment Black's clock said it would.
//
//   bench_clock [minutes per side] [games]   (5 and 1 by default)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "app/game_window.h"

namespace {

class Silence final : public TSoundPlayer {
 public:
  void Play(const QString&) override {}
};

double NowMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::vector<std::pair<Square, Square>> LegalMoves(const TChessBrd& board) {
  std::vector<std::pair<Square, Square>> moves;
  for (int from = A8; from <= H1; ++from)
    for (int to = A8; to <= H1; ++to)
      if (board.IsLegalMove(Square(from), Square(to))) moves.emplace_back(Square(from), Square(to));
  return moves;
}

}  // namespace

int main(int argc, char** argv) {
  const int minutes = argc > 1 ? std::atoi(argv[1]) : 5;
  const int games = argc > 2 ? std::atoi(argv[2]) : 1;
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
  // No glide: it is not charged to either side, and would only widen the gap measured.
  window.Board->SetAnimateMoves(false);
  std::mt19937 random(20261218);
  double worstLate = 0;
  for (int game = 0; game < games; ++game) {
    window.SetPendingTimeControl(TimeControl{minutes * 60'000, 0}, /*remember=*/false);
    window.NewGameClick();
    window.TwoPlayersClick();
    QApplication::processEvents();
    double started = 0, flagDue = 0, flagSeen = 0;
    int plies = 0;
    QTimer mover;
    mover.setSingleShot(true);
    mover.setTimerType(Qt::PreciseTimer);
    QTimer watch;  // notices the flag within a millisecond
    watch.setTimerType(Qt::PreciseTimer);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (window.Board->DeclaredEnding() != GameOutcome::Ongoing && flagSeen == 0) {
        flagSeen = NowMs();
        watch.stop();
        QApplication::exit();
      }
    });
    QObject::connect(&mover, &QTimer::timeout, [&] {
      TChessBrd& board = *window.Board;
      const auto moves = LegalMoves(board);
      if (moves.empty() || board.Outcome() != GameOutcome::Ongoing) {
        std::printf("  the game ended on the board after %d half-moves; no flag\n", plies);
        QApplication::exit();
        return;
      }
      const auto [from, to] = moves[random() % moves.size()];
      board.PerformMove(from, to);
      ++plies;
      if (plies == 1) started = NowMs();
      // Black's clock starts once White's move is complete: its flag is due when its time runs out.
      if (!board.WhiteToMove()) flagDue = NowMs() + window.Clock().Left(false);
      const int think = board.WhiteToMove() ? int(random() % 1000) : 500 + int(random() % 5500);
      mover.start(think);
    });
    mover.start(0);
    watch.start(1);
    QApplication::exec();
    mover.stop();
    watch.stop();
    if (flagSeen == 0) continue;
    const ClockTimes left = window.Clock().Now();
    const double charged = 2.0 * minutes * 60'000 - left.WhiteMs - left.BlackMs;
    const double wall = flagSeen - started;
    const double late = flagSeen - flagDue;
    worstLate = std::max(worstLate, late);
    std::printf(
        "game %d (%d+0, %d half-moves): wall clock %.1f ms, charged %.1f ms (White %.1f, Black "
        "%.1f), uncharged %.1f ms; flag %.1f ms after it was due\n",
        game + 1, minutes, plies, wall, charged, minutes * 60'000.0 - left.WhiteMs,
        minutes * 60'000.0 - left.BlackMs, wall - charged, late);
  }
  std::printf("largest delay of a flag: %.1f ms\n", worstLate);
  return 0;
}
