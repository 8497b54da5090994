// The board control under a random storm of calls, as hosts make them: the computer plays both
// sides (or one, or none) while a timer, queued calls, the board's own event handlers and nested
// event loops stop and start the engine, reset, navigate, switch sides, depth and engines, play
// moves by call and by mouse, and delete the board directly, with deleteLater or with its window.
//
// It checks what must never happen: a move delivered by the engine while it is stopped, for a
// side the computer does not play, by the built-in engine while the custom one is on, or inside
// a paint; a recursive repaint; a user-interface thread that stops answering (a watchdog aborts
// the process when its heartbeat stalls for 20 s, so a hang fails instead of blocking the run).
// Crashes and races are left to the sanitizer builds, which run it too.
//
// BRENVIK_STRESS_SECONDS sets how long it runs (default 3), BRENVIK_STRESS_SEED the seed
// (default: from the clock); both are printed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "board/chessbrd.h"

namespace {

int EnvInt(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

// Counts what went wrong; the test reports the counts at the end.
struct Faults {
  int deliveredWhileStopped = 0;
  int deliveredForAPersonsSide = 0;
  int builtInWhileCustom = 0;
  int insidePaint = 0;
  int recursiveRepaints = 0;
};

Faults faults;

void CountRecursiveRepaints(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (text.contains("Recursive repaint")) ++faults.recursiveRepaints;
}

// The board, observed: every start and stop of the engine passes through these overrides.
class ObservedBoard : public TChessBrd {
 public:
  explicit ObservedBoard(QWidget* parent) : TChessBrd(parent) {}
  void StartThinking() override {
    stopped = false;
    // The custom engine answers inside the start: its move is the host's own, not a delivery.
    const bool custom = CustomEngine();
    ownMoves += custom;
    TChessBrd::StartThinking();
    ownMoves -= custom;
  }
  void StopThinking() override {
    stopped = true;
    TChessBrd::StopThinking();
  }
  void Paint() override {
    ++painting;
    TChessBrd::Paint();
    --painting;
  }

  bool stopped = true;
  int painting = 0;
  int ownMoves = 0;  // > 0 while the test itself plays a move or the custom engine may answer
};

class Storm {
 public:
  explicit Storm(std::uint32_t seed) : random_(seed) {}

  // Runs rounds of one board each until the time is up.
  void Run(std::chrono::seconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
      NewRound();
      while (board_ && !endRound_ && std::chrono::steady_clock::now() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      EndRound(Pick(3));
      ++rounds;
    }
  }

  int rounds = 0;
  int operations = 0;
  int engineMoves = 0;

 private:
  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  bool Chance(int percent) { return Pick(100) < percent; }

  void NewRound() {
    window_ = new QWidget;
    window_->resize(420, 420);
    board_ = new ObservedBoard(window_);
    board_->SetSizeOfSquare(40 + Pick(20));
    board_->SetAnimateMoves(Chance(50));
    board_->SetSearchDepth(1 + Pick(Chance(90) ? 3 : 5));
    board_->OnLegalMove = [this](ChessGame*, Square, Square) { LegalMove(); };
    board_->OnCalculateMove = [this](ChessGame*, Square& from, Square& to) {
      CustomMove(from, to);
    };
    board_->OnMate = [this](ChessGame*, Square, Square) { MaybeNested(); };
    board_->OnDraw = [this](ChessGame*) { MaybeNested(); };
    board_->SetComputerPlaysWhite(Chance(80));
    board_->SetComputerPlaysBlack(Chance(80));
    window_->show();
    auto* timer = new QTimer(board_);
    QObject::connect(timer, &QTimer::timeout, board_, [this] { Operate(); });
    timer->start(Pick(15));
  }

  // Deletes the board directly, with deleteLater, or with its window; the window goes too.
  void EndRound(int how) {
    QPointer<QWidget> window = window_;
    if (board_ && how == 0) delete board_.data();
    if (board_ && how == 1) board_->deleteLater();
    QCoreApplication::processEvents();
    delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    board_ = nullptr;
    window_ = nullptr;
    endRound_ = false;
  }

  // An engine move reaches the board: it must have been asked for.
  void LegalMove() {
    if (board_->ownMoves == 0) {
      ++engineMoves;
      const bool whiteMoved = !board_->WhiteToMove();
      if (board_->stopped) ++faults.deliveredWhileStopped;
      if (!(whiteMoved ? board_->ComputerPlaysWhite() : board_->ComputerPlaysBlack()))
        ++faults.deliveredForAPersonsSide;
      if (board_->CustomEngine()) ++faults.builtInWhileCustom;
      if (board_->painting > 0) ++faults.insidePaint;
    }
    MaybeNested();
  }

  // The custom engine: a random legal move, or none now and then.
  void CustomMove(Square& from, Square& to) {
    if (board_->painting > 0) ++faults.insidePaint;
    if (Chance(10)) return;
    const auto moves = LegalMoves();
    if (moves.empty()) return;
    const auto& m = moves[static_cast<std::size_t>(Pick(static_cast<int>(moves.size())))];
    from = m.first;
    to = m.second;
  }

  std::vector<std::pair<Square, Square>> LegalMoves() const {
    std::vector<std::pair<Square, Square>> moves;
    for (int a = 1; a <= kSquareCount; ++a)
      for (int b = 1; b <= kSquareCount; ++b)
        if (board_->IsLegalMove(static_cast<Square>(a), static_cast<Square>(b)))
          moves.emplace_back(static_cast<Square>(a), static_cast<Square>(b));
    return moves;
  }

  // Inside the board's own events: now and then an operation right there, a queued one, or a
  // nested event loop that lets timers, queued calls and the engine's calls run inside the move.
  void MaybeNested() {
    if (nesting_ >= 2 || !board_) return;
    const int roll = Pick(100);
    ++nesting_;
    if (roll < 4)
      Operate();
    else if (roll < 8)
      QMetaObject::invokeMethod(
          board_, [this] { Operate(); }, Qt::QueuedConnection);
    else if (roll < 10)
      QCoreApplication::processEvents();
    --nesting_;
  }

  void Operate() {
    if (!board_) return;
    ++operations;
    QPointer<ObservedBoard> b = board_;
    switch (Pick(22)) {
      case 0:
      case 1:
        b->StopThinking();
        break;
      case 2:
      case 3:
        b->StartThinking();
        break;
      case 4:
        b->NewGame();
        break;
      case 5:
        b->StepBack();
        break;
      case 6:
        b->StepForward();
        break;
      case 7:
        b->GotoMove(1 + Pick(b->CurrentMove() + 1), Chance(50));
        break;
      case 8:
        b->SetComputerPlaysWhite(Chance(60));
        break;
      case 9:
        b->SetComputerPlaysBlack(Chance(60));
        break;
      case 10:
        b->SetSearchDepth(1 + Pick(4));
        break;
      case 11:
        if (Chance(30)) b->SetCustomEngine(!b->CustomEngine());
        break;
      case 12:
      case 13:
        PlayByCall(Chance(50));
        break;
      case 14:
      case 15:
        PlayByMouse();
        break;
      case 16:
        b->SetWhiteOnTop(!b->WhiteOnTop());
        break;
      case 17:
        QMetaObject::invokeMethod(
            b, [this] { Operate(); }, Qt::QueuedConnection);
        break;
      case 18:
        QTimer::singleShot(Pick(5), b, [this] { Operate(); });
        break;
      case 19:
        b->SetPosition(Chance(50) ? "init" : b->Position());
        break;
      case 20:
        // From any context with deleteLater; the round loop deletes directly, at the top.
        if (Chance(10)) {
          if (Chance(50)) b->deleteLater();
          endRound_ = true;
        }
        break;
      case 21:
        b->Invalidate();
        break;
    }
  }

  void PlayByCall(bool asUser) {
    const auto moves = LegalMoves();
    if (moves.empty()) return;
    const auto& m = moves[static_cast<std::size_t>(Pick(static_cast<int>(moves.size())))];
    QPointer<ObservedBoard> b = board_;
    ++b->ownMoves;
    if (asUser)
      b->UserMove(m.first, m.second);
    else
      b->PerformMove(m.first, m.second);
    if (b) --b->ownMoves;
  }

  // A press on a random square, a move past the threshold and a release elsewhere.
  void PlayByMouse() {
    QPointer<ObservedBoard> b = board_;
    const auto at = [&](int square) {
      const int half = b->SizeOfSquare() / 2;
      return b->pos() + b->SquareOrigin(static_cast<Square>(square)) + QPoint(half, half);
    };
    QWindow* w = window_->windowHandle();
    if (!w) return;
    ++b->ownMoves;
    const QPoint from = at(1 + Pick(kSquareCount));
    const QPoint to = at(1 + Pick(kSquareCount));
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    if (b) QTest::mouseMove(w, from + QPoint(8, 8));
    if (b) QTest::mouseMove(w, to);
    if (b) QTest::mouseRelease(w, Qt::LeftButton, {}, to);
    if (b) --b->ownMoves;
  }

  std::mt19937 random_;
  QPointer<QWidget> window_;
  QPointer<ObservedBoard> board_;
  int nesting_ = 0;
  bool endRound_ = false;  // the round loop ends the round (the board lives until then)
};

TEST(Stress, TheBoardSurvivesAnyOrderOfCalls) {
  const int seconds = EnvInt("BRENVIK_STRESS_SECONDS", 3);
  const auto seed = static_cast<std::uint32_t>(
      EnvInt("BRENVIK_STRESS_SEED", static_cast<int>(std::random_device{}() & 0x7fffffff)));
  std::printf("stress: seed %u, %d s\n", seed, seconds);
  std::fflush(stdout);

  // The watchdog: a heartbeat on the user-interface thread every 10 ms.
  std::atomic<long> beats{0};
  std::atomic<bool> done{false};
  QTimer heartbeat;
  QObject::connect(&heartbeat, &QTimer::timeout, [&] { ++beats; });
  heartbeat.start(10);
  std::thread watchdog([&] {
    long last = -1;
    auto lastChange = std::chrono::steady_clock::now();
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (beats != last) {
        last = beats;
        lastChange = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - lastChange > std::chrono::seconds(20)) {
        std::fprintf(stderr, "stress: the user-interface thread hangs (seed %u)\n", seed);
        std::abort();
      }
    }
  });

  faults = {};
  const QtMessageHandler previous = qInstallMessageHandler(CountRecursiveRepaints);
  Storm storm(seed);
  storm.Run(std::chrono::seconds(seconds));
  qInstallMessageHandler(previous);
  done = true;
  watchdog.join();

  std::printf("stress: %d rounds, %d operations, %d engine moves\n", storm.rounds, storm.operations,
              storm.engineMoves);
  EXPECT_EQ(faults.deliveredWhileStopped, 0) << "seed " << seed;
  EXPECT_EQ(faults.deliveredForAPersonsSide, 0) << "seed " << seed;
  EXPECT_EQ(faults.builtInWhileCustom, 0) << "seed " << seed;
  EXPECT_EQ(faults.insidePaint, 0) << "seed " << seed;
  EXPECT_EQ(faults.recursiveRepaints, 0) << "seed " << seed;
  EXPECT_GT(storm.rounds, 0);
}

}  // namespace
