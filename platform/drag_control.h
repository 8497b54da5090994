// TDragControl: a windowless control with the mouse handlers of a classic desktop control and
// its drag machinery, for a control that is both the source and the target of its drags.
//
// Contract:
// - Mouse handlers: MouseDown, MouseMove and MouseUp get the pointer in control coordinates;
//   each base version fires the matching published event (OnMouseDown, ...) when it is set.
//   Moves arrive with or without a button held; while a button pressed on the control is held
//   they keep arriving from anywhere on the screen.
// - Drags: BeginDrag, called from MouseDown while the button is down, requests a drag. It starts
//   once the pointer has moved DragThreshold() pixels along either axis (|dx| or |dy| at least
//   the threshold) with the button held, or when the button is released that far from where it
//   was pressed with no move between (the window system may fold a quick movement's moves into
//   the release). From the start, every pointer move over the control
//   asks DragOver (state dsDragEnter when the pointer comes over the control, then
//   dsDragMove), and the release asks it once more where it happens; a pointer outside the
//   control is never accepted. Then exactly one of DragDrop (that last answer accepted) or
//   DragCanceled (refused, released before the threshold, Escape pressed anywhere in the
//   application, the window deactivated or the control hidden) ends the drag. While a drag is
//   requested or running, the pointer's moves and the release belong to it: MouseMove and
//   MouseUp are not called. The button held since the press keeps the mouse grabbed by the
//   control (the platform's implicit grab), so moves and the release arrive from anywhere.
// - DragOver's base version sets Accept to false, or to true when OnDragOver is set, which may
//   change it. While the answer is true the pointer shows DragCursor, else crNoDrop; the
//   control's own Cursor is left as it was.
// - The drag's state is cleared before DragDrop or DragCanceled runs, so they may start a new
//   drag or show a dialog.
#pragma once

#include <functional>

#include <QPoint>

#include "platform/cursor.h"
#include "platform/graphic_control.h"

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Keys and buttons held during a mouse event, a set of the flags below.
using TShiftState = unsigned;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;
inline constexpr TShiftState ssLeft = 8;
inline constexpr TShiftState ssRight = 16;
inline constexpr TShiftState ssMiddle = 32;

enum class TDragState { dsDragEnter, dsDragLeave, dsDragMove };

class TDragControl : public TGraphicControl {
 public:
  using TMouseEvent =
      std::function<void(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
  using TMouseMoveEvent = std::function<void(QObject* Sender, TShiftState Shift, int X, int Y)>;
  using TDragOverEvent = std::function<void(QObject* Sender, QObject* Source, int X, int Y,
                                            TDragState State, bool& Accept)>;
  using TDragDropEvent = std::function<void(QObject* Sender, QObject* Source, int X, int Y)>;

  // The default threshold; a host drawing at a scale sets it times its factor.
  static constexpr int kDragThreshold = 5;

  explicit TDragControl(QWidget* parent = nullptr);
  // A drag still under way ends without DragCanceled (the subclass is gone).
  ~TDragControl() override;

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  TCursor DragCursor() const { return dragCursor_; }
  void SetDragCursor(TCursor cursor) { dragCursor_ = cursor; }

  int DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(int pixels) { dragThreshold_ = pixels; }

  void BeginDrag();
  // Whether a drag has passed the threshold and not yet ended.
  bool Dragging() const { return phase_ == Phase::Dragging; }

  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;

 protected:
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void DragOver(QObject* Source, int X, int Y, TDragState State, bool& Accept);
  virtual void DragDrop(QObject* Source, int X, int Y);
  virtual void DragCanceled() {}
  // Ends a drag requested or under way without DragCanceled; whether there was one.
  bool AbortDrag() { return EndDragState(); }

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  enum class Phase { Idle, Requested, Dragging };

  // Asks DragOver at a point (false outside the control) and shows the matching cursor.
  bool AskDragOver(QPoint at);
  // Back to Idle: Escape filter removed, drag cursor gone. Returns whether a drag was under way.
  bool EndDragState();
  void CancelDrag();

  TCursor cursor_ = crDefault;
  TCursor dragCursor_ = crDrag;
  Phase phase_ = Phase::Idle;
  int dragThreshold_ = kDragThreshold;
  QPoint pressedAt_;
  bool pointerOver_ = false;
  bool overrideCursor_ = false;
};
