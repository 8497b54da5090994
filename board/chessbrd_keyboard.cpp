// Playing with the keyboard: the focus square moved by the arrow keys as seen on screen, Enter
// and Space acting on it as a click, Escape cancelling what is open, and the keys the board
// claims from the window's shortcuts while it has the focus.
#include <algorithm>

#include "board/chessbrd.h"

namespace {

bool IsArrow(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool IsAction(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

void TChessBrd::SetKeyboardControl(bool on) {
  ChangeMarks([&] {
    keyboardControl_ = on;
    // Tab only: a click on the board leaves the window's arrow keys to the window.
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    if (!on && hasFocus()) clearFocus();
  });
}

bool TChessBrd::ClaimsKey(const QKeyEvent* key) const {
  if (!keyboardControl_ || !hasFocus()) return false;
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  if (IsArrow(key->key()) || IsAction(key->key())) return true;
  return key->key() == Qt::Key_Escape && HasPendingInput();
}

void TChessBrd::SetFocusSquare(Square square) {
  if (square == focus_) return;
  ChangeMarks([&] { focus_ = square; });
  NotifyAccessibleFocus();
}

void TChessBrd::MoveFocus(int dx, int dy) {
  const QPoint cell = ScreenCell(focus_);
  const int column = std::clamp(cell.x() + dx, 0, 7);
  const int row = std::clamp(cell.y() + dy, 0, 7);
  const int s = std::max(sizeOfSquare_, 1);
  SetFocusSquare(SquareAtPoint(boardLeft_ + column * s, boardTop_ + row * s));
}

void TChessBrd::keyPressEvent(QKeyEvent* event) {
  if (!keyboardControl_ || focus_ == None) {
    TDragControl::keyPressEvent(event);
    return;
  }
  const int key = event->key();
  if (IsArrow(key)) {
    const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
    const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
    if (ChooserOpen()) {
      // Along the card, as it lies on screen.
      const int toward = ChoiceCell(1).y() - ChoiceCell(0).y();
      chooser_.highlight = std::clamp(chooser_.highlight + dy * toward, 0, 3);
      DrawChooser();
    } else {
      MoveFocus(dx, dy);
    }
  } else if (IsAction(key)) {
    if (ChooserOpen())
      Choose(chooser_.highlight);
    else
      ClickSquare(focus_);
  } else if (key == Qt::Key_Escape && HasPendingInput()) {
    CancelPendingInput();
  } else {
    TDragControl::keyPressEvent(event);
  }
}

void TChessBrd::focusInEvent(QFocusEvent* event) {
  TDragControl::focusInEvent(event);
  if (!keyboardControl_) return;
  // The king's pawn of the side at the bottom, the first time.
  const Square square = focus_ != None ? focus_ : whiteOnTop_ ? E7 : E2;
  focus_ = None;
  ChangeMarks([&] { focus_ = square; });
  if (ChooserOpen()) DrawChooser();
  NotifyAccessibleFocus();
}

void TChessBrd::focusOutEvent(QFocusEvent* event) {
  TDragControl::focusOutEvent(event);
  // The frame goes; the square keeps its other marks.
  if (focus_ == None) return;
  RedrawSquares({focus_});
  if (ChooserOpen()) DrawChooser();
}
