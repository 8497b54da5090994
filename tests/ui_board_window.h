// Helpers of the mouse and glide tests: a board control inside a shown window, real mouse and
// key input sent through that window (so the platform's grab and routing are exercised), and a
// recorder of the drag-image overlay's positions.
//
// The window is 600 x 600 with the board at (kLeft, kTop) in it, drawn with the stand-in piece
// set of 40 pixels (tests/ui_fixture.h), so a piece covers the middle 20 x 20 of its image.
#pragma once

#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "board/chessbrd.h"
#include "tests/ui_fixture.h"

class BoardWindow : public testing::Test {
 public:
  static constexpr int kLeft = 30;
  static constexpr int kTop = 50;

  void SetUp() override {
    window_.resize(600, 600);
    board_ = new TChessBrd(&window_);
    board_->move(kLeft, kTop);
    const TBitmap pieces = StandInPieceSet(40);
    board_->SetCustomPieceSet(&pieces);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    board_->DragImage().OnMoved = [this](QPoint at) { overlayAt_.push_back(at); };
    board_->OnIllegalMove = [this](ChessGame*, Square s) { illegal_.push_back(s); };
    board_->OnLegalMove = [this](ChessGame*, Square from, Square to) {
      played_.push_back({from, to});
    };
  }

  // Mouse input at points of the board, as the window system would deliver it.
  QPoint InWindow(QPoint p) const { return p + QPoint(kLeft, kTop); }
  void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(window_.windowHandle(), button, {}, InWindow(p));
  }
  void Move(QPoint p) { QTest::mouseMove(window_.windowHandle(), InWindow(p)); }
  void Release(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(window_.windowHandle(), button, {}, InWindow(p));
  }
  QPoint Centre(Square s) const {
    const int half = board_->SizeOfSquare() / 2;
    return board_->SquareOrigin(s) + QPoint(half, half);
  }
  // Press on a square and move past the drag threshold, so the drag has begun.
  void Lift(Square from) {
    Press(Centre(from));
    Move(Centre(from) + QPoint(TDragControl::kDragThreshold, 0));
  }
  void DragTo(Square from, QPoint to) {
    Lift(from);
    Move(to);
    Release(to);
  }

  // What the screen shows of the window (the offscreen platform's copy of it).
  QImage Screen() {
    return QGuiApplication::primaryScreen()
        ->grabWindow(window_.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  // The board as the screen shows it, once every pending redraw is done.
  QImage BoardOnScreen() {
    QApplication::processEvents();
    return Screen().copy(QRect(QPoint(kLeft, kTop), board_->size()));
  }

  QWidget window_;
  TChessBrd* board_ = nullptr;  // owned by window_
  std::vector<QPoint> overlayAt_;
  std::vector<Square> illegal_;
  std::vector<std::pair<Square, Square>> played_;
};
