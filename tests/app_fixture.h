// Helpers of the window's tests: seams that record what the window asks of the desktop, and a
// shown window clicked through the platform like a real mouse (the click reaches whatever
// element is topmost at that point). Each test starts with no remembered settings and no kept
// game, under the organisation name main gives the program.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "app/game_window.h"
#include "app/saved_game.h"
#include "game/fen.h"

// Readable failure messages for the sounds heard.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

class RecordingSound final : public TSoundPlayer {
 public:
  void Play(const QString& fileName) override { played.append(fileName); }
  QStringList played;
};

class RecordingLinks final : public TLinkOpener {
 public:
  void Open(const QUrl& address) override { opened.push_back(address); }
  std::vector<QUrl> opened;
};

struct Move {
  Square from;
  Square to;
};

class WindowTest : public testing::Test {
 protected:
  WindowTest() {
    QApplication::setOrganizationName("brenvik");
    QApplication::setApplicationName("brenvik");
    QSettings().clear();
    ForgetKeptGame();
    Open();
  }

  // No game kept by an earlier test: the data folder goes, whatever stands at its place.
  static void ForgetKeptGame() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(folder).removeRecursively();
    QFile::remove(folder);
  }

  // A new window, as at the program's start (the previous one, if any, closed first).
  void Open() {
    window_.reset();
    auto sound = std::make_unique<RecordingSound>();
    auto links = std::make_unique<RecordingLinks>();
    sound_ = sound.get();
    links_ = links.get();
    window_ = std::make_unique<GameWindow>(std::move(sound), std::move(links));
    window_->ShowCoveringScreen();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  // Lets the window look at the game once the commands and moves so far are complete.
  static void Settle() { QCoreApplication::processEvents(); }

  // A left click at a point of an element's parent, routed by the window to the topmost
  // element there.
  void ClickAt(QWidget* parent, QPoint at) {
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {},
                      parent->mapTo(window_.get(), at));
  }
  void Click(QWidget* element) { ClickAt(element->parentWidget(), element->geometry().center()); }

  // The board shown in the window, with the sounds heard so far forgotten.
  TChessBrd& Board() { return *window_->Board; }
  QStringList TakeSounds() { return std::exchange(sound_->played, {}); }

  // Moves played by hand for both sides. The computer must not play meanwhile: it plays
  // neither side (2 PLAYERS, an opened game), or it was stopped and nothing starts it again.
  void Play(std::initializer_list<Move> moves) { Play(std::vector<Move>(moves)); }
  void Play(const std::vector<Move>& moves) {
    for (const Move& m : moves) {
      ASSERT_TRUE(ComputerStaysOut())
          << "the computer would answer these moves: choose 2 PLAYERS or stop it first";
      ASSERT_TRUE(Board().PerformMove(m.from, m.to));
    }
    Settle();
  }
  bool ComputerStaysOut() {
    const bool sides = Board().ComputerPlaysWhite() || Board().ComputerPlaysBlack();
    return !sides || (Board().EngineThread().Parked() && !Board().Thinking());
  }
  // Waits until the computer has nothing left to do: every call posted so far has run and the
  // engine thread is parked or waits for a position it is to move in. Then nothing it does
  // can be missed: it searches only when something wakes it.
  bool WaitUntilComputerRests() {
    return QTest::qWaitFor(
        [&] {
          QCoreApplication::sendPostedEvents();
          const TChessThread& engine = Board().EngineThread();
          return !Board().Thinking() && (engine.Parked() || engine.Idle());
        },
        30000);
  }
  // The board set up at a position (the record starts at its move number and side).
  void SetUpFen(const std::string& fen) {
    FenPosition position;
    std::string error;
    ASSERT_TRUE(ParseFen(fen, position, error)) << error;
    ASSERT_TRUE(Board().SetUpPosition(position, error)) << error;
  }
  // The game the autosave file holds now; fails the test when there is none.
  SavedGame Kept() {
    std::string text;
    QString error;
    EXPECT_TRUE(LoadTextFile(AutosavePath(), text, error)) << error.toStdString();
    SavedGame saved;
    std::string why;
    EXPECT_TRUE(ReadSavedGame(text, saved, why)) << why;
    return saved;
  }
  // A key pressed and released with the keyboard focus on element (the window when none).
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           QWidget* element = nullptr) {
    QTest::keyClick(element ? element : window_.get(), key, modifiers);
  }
  // The move list's rows as text ("1. e4 e5", ..., "0-1").
  QStringList ListLines() const { return window_->MoveList->RowTexts(); }
  // The half-moves listed, and the one marked (-1: none).
  int HalfMovesListed() const { return window_->MoveList->HalfMoveCount(); }
  int MarkedHalfMove() const { return window_->MoveList->Marked(); }
  // A person's click on the cell of a half-move of the list.
  void ClickHalfMove(int index) {
    TMoveTable* list = window_->MoveList;
    list->ScrollToHalfMove(index);
    const QRect cell = list->HalfMoveRect(index);
    ASSERT_FALSE(cell.isEmpty()) << index;
    ClickAt(list, cell.center());
  }

  RecordingSound* sound_;
  RecordingLinks* links_;
  std::unique_ptr<GameWindow> window_;
};
