/*
 * Routes Qt mouse events either to the plain mouse handlers or to a drag, as phase_ decides.
 * BeginDrag moves it from Idle to Requested, enough pointer travel moves it to Dragging, and
 * EndDragState brings it back to Idle from either. While Dragging, moves and the release go
 * through AskDragOver, which queries DragOver and sets the cursor. The application-wide event
 * filter and override cursor are held only for a drag, so its endings pass through EndDragState to
 * give them back.
 */
#include "platform/drag_control.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Any button other than right or middle, such as a side button, counts as left.
TMouseButton ToMouseButton(Qt::MouseButton button) {
  if (button == Qt::RightButton) return TMouseButton::mbRight;
  if (button == Qt::MiddleButton) return TMouseButton::mbMiddle;
  return TMouseButton::mbLeft;
}

TShiftState ToShiftState(const QMouseEvent* event) {
  TShiftState shift = 0;
  const Qt::KeyboardModifiers keys = event->modifiers();
  if (keys & Qt::ShiftModifier) shift |= ssShift;
  if (keys & Qt::AltModifier) shift |= ssAlt;
  if (keys & Qt::ControlModifier) shift |= ssCtrl;
  // Qt leaves the released button out of buttons() on a release, so MouseUp learns of it from
  // Button and not from Shift.
  const Qt::MouseButtons buttons = event->buttons();
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

}  // namespace

TDragControl::TDragControl(QWidget* parent) : TGraphicControl(parent) {
  // The handlers see the pointer move with no button held too (the resize cursor needs it).
  setMouseTracking(true);
}

TDragControl::~TDragControl() {
  // The override cursor belongs to the application, not to this widget, so it would stay on screen
  // after the control is gone if it were not restored here.
  EndDragState();
}

void TDragControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  if (cursor == crDefault)
    unsetCursor();
  else
    setCursor(ToQtCursor(cursor));
}

void TDragControl::BeginDrag() {
  // A repeated call during a drag changes nothing, so a running drag is not thrown back to
  // Requested.
  if (phase_ != Phase::Idle) return;
  phase_ = Phase::Requested;
  pointerOver_ = false;
  // Escape cancels wherever the keyboard focus is.
  QCoreApplication::instance()->installEventFilter(this);
}

void TDragControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TDragControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TDragControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TDragControl::DragOver(QObject* Source, int X, int Y, TDragState State, bool& Accept) {
  Accept = static_cast<bool>(OnDragOver);
  if (OnDragOver) OnDragOver(this, Source, X, Y, State, Accept);
}

void TDragControl::DragDrop(QObject* Source, int X, int Y) {
  if (OnDragDrop) OnDragDrop(this, Source, X, Y);
}

void TDragControl::mousePressEvent(QMouseEvent* event) {
  // A second button pressed during a drag belongs to the drag.
  if (phase_ != Phase::Idle) return;
  // Stored before the handler runs, because a drag requested inside MouseDown measures its travel
  // from this point.
  pressedAt_ = event->position().toPoint();
  MouseDown(ToMouseButton(event->button()), ToShiftState(event), pressedAt_.x(), pressedAt_.y());
}

void TDragControl::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  switch (phase_) {
    case Phase::Idle:
      MouseMove(ToShiftState(event), at.x(), at.y());
      return;
    case Phase::Requested: {
      if (event->buttons() == Qt::NoButton) {  // the release went elsewhere
        CancelDrag();
        return;
      }
      const QPoint moved = at - pressedAt_;
      // Each axis is tested alone: with a threshold of 5, a move of (4, 4) is still a click, while
      // (0, -5) starts the drag.
      if (std::abs(moved.x()) < dragThreshold_ && std::abs(moved.y()) < dragThreshold_) return;
      phase_ = Phase::Dragging;
      AskDragOver(at);
      return;
    }
    case Phase::Dragging:
      AskDragOver(at);
      return;
  }
}

void TDragControl::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  switch (phase_) {
    case Phase::Idle:
      MouseUp(ToMouseButton(event->button()), ToShiftState(event), at.x(), at.y());
      return;
    case Phase::Requested: {
      // A release beyond the threshold ends a drag even when no move past the threshold came
      // first: the window system may fold a quick movement's moves into the release (a loaded
      // machine, a fast flick).
      const QPoint moved = at - pressedAt_;
      if (std::abs(moved.x()) < dragThreshold_ && std::abs(moved.y()) < dragThreshold_) {
        CancelDrag();
        return;
      }
      // No DragOver came before on this path, so if the pointer is over the control the question
      // below arrives as dsDragEnter.
      phase_ = Phase::Dragging;
      [[fallthrough]];
    }
    case Phase::Dragging: {
      // Asked again at the release point, since the answer to the last move may be for another
      // position. The result is kept in a local because the state is cleared before DragDrop or
      // DragCanceled runs.
      const bool accepted = AskDragOver(at);
      EndDragState();
      if (accepted)
        DragDrop(this, at.x(), at.y());
      else
        DragCanceled();
      return;
    }
  }
}

bool TDragControl::eventFilter(QObject* watched, QEvent* event) {
  // The filter sits on the application object and so sees events for all its widgets; only Escape
  // is swallowed, and other keys reach their target.
  if (phase_ != Phase::Idle && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    CancelDrag();
    return true;
  }
  return TGraphicControl::eventFilter(watched, event);
}

void TDragControl::hideEvent(QHideEvent* event) {
  CancelDrag();
  TGraphicControl::hideEvent(event);
}

void TDragControl::changeEvent(QEvent* event) {
  // Another window took the input: the grab is lost with it.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) CancelDrag();
  TGraphicControl::changeEvent(event);
}

bool TDragControl::AskDragOver(QPoint at) {
  bool accept = false;
  if (rect().contains(at)) {
    const TDragState state = pointerOver_ ? TDragState::dsDragMove : TDragState::dsDragEnter;
    pointerOver_ = true;
    DragOver(this, at.x(), at.y(), state, accept);
  } else {
    // Forgetting the pointer here makes its return count as dsDragEnter again. Leaving calls no
    // handler; the answer simply stays false.
    pointerOver_ = false;
  }
  // The drag cursor may be gone if a handler ended the drag.
  if (phase_ == Phase::Dragging) {
    const QCursor shown(ToQtCursor(accept ? dragCursor_ : crNoDrop));
    // Qt keeps override cursors on a stack. Pushing once and then changing the top entry lets the
    // single restore in EndDragState balance it, however many moves came between.
    if (overrideCursor_) {
      QGuiApplication::changeOverrideCursor(shown);
    } else {
      QGuiApplication::setOverrideCursor(shown);
      overrideCursor_ = true;
    }
  }
  return accept;
}

bool TDragControl::EndDragState() {
  // The false result lets CancelDrag be called at any time, as hideEvent does, without reporting a
  // cancel for a drag that never was or has already ended.
  if (phase_ == Phase::Idle) return false;
  phase_ = Phase::Idle;
  QCoreApplication::instance()->removeEventFilter(this);
  if (overrideCursor_) {
    QGuiApplication::restoreOverrideCursor();
    overrideCursor_ = false;
  }
  return true;
}

void TDragControl::CancelDrag() {
  if (EndDragState()) DragCanceled();
}
