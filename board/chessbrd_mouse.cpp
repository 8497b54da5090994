// Moving pieces by drag and drop, and resizing the board by its bottom-right corner.
#include <algorithm>

#include "board/chessbrd.h"

namespace {
constexpr int kCornerZone = 10;  // pixels from the right and bottom edges that resize
}  // namespace

QWidget* TChessBrd::OverlayWindow() {
  return parentWidget() ? parentWidget() : this;
}

QPoint TChessBrd::OverlayOrigin() const {
  return parentWidget() ? pos() : QPoint(0, 0);
}

void TChessBrd::EndOverlay() {
  dragImage_.HideDragImage();
  dragImage_.EndDrag();
  dragImage_.DragLeave(OverlayWindow());
}

bool TChessBrd::MayPickUp(Square square) const {
  if (square == None) return false;
  const int side = PieceSide(Board()[square]);
  if (side < 0) return false;
  const bool white = side == 1;
  return white == WhiteToMove() && !(white ? computerPlaysWhite_ : computerPlaysBlack_);
}

void TChessBrd::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TDragControl::MouseDown(Button, Shift, X, Y);
  const Square square = SquareAtPoint(X, Y);
  // An open chooser takes every press: a left click on a piece plays it, any other cancels.
  if (ChooserOpen()) {
    const int choice = Button == TMouseButton::mbLeft ? ChoiceAt(X, Y) : -1;
    if (choice >= 0)
      Choose(choice);
    else
      CloseChooser();
    return;
  }
  if (clickToMove_) {
    if (Button != TMouseButton::mbLeft) {
      Select(None);
      return;
    }
    // A target of the selected piece plays; a press elsewhere clears the selection.
    if (!MayPickUp(square)) {
      ClickSquare(square);
      return;
    }
    // Selected at once, so its targets show while it is held; a click (a release before the
    // drag threshold) on the piece that was already selected lets it go again.
    pressSelected_ = square == selected_;
    Select(square);
  }
  // Only the side to move, and only when a person plays it; whether the engine thinks and
  // whether the move is legal are judged by DragOver, at the drop.
  if (!MayPickUp(square)) return;
  dragSource_ = square;
  BeginDrag();
}

void TChessBrd::AbortDragForNewPosition() {
  // Past the threshold the piece was lifted off its square (a glide may have hidden its overlay).
  const bool lifted = Dragging();
  if (!AbortDrag()) return;
  held_ = None;
  // Quietly: the person did nothing wrong. The lifted piece's square shows what stands there now.
  EndOverlay();
  if (lifted) DrawPiece(dragSource_, Board()[dragSource_]);
}

void TChessBrd::DragOver(QObject* Source, int X, int Y, TDragState State, bool& Accept) {
  TDragControl::DragOver(Source, X, Y, State, Accept);
  const Square target = SquareAtPoint(X, Y);
  const int half = sizeOfSquare_ / 2;
  const QPoint at = OverlayOrigin() + QPoint(X - half, Y - half);
  if (!dragImage_.Dragging()) {
    // The first DragOver of a drag, or the first after a glide ended the overlay: lift the piece.
    ChangeMarks([&] { held_ = dragSource_; });
    DrawSquare(dragSource_);
    DrawBoardLines();
    FlushNow();
    dragImage_.SetDragImage(PieceImageIndex(Board()[dragSource_]), 0, 0);
    dragImage_.DragEnter(OverlayWindow(), at.x(), at.y());
    dragImage_.BeginDrag(OverlayWindow());
  }
  dragImage_.DragMove(at.x(), at.y());
  if (Source == this && !Thinking() && (target == dragSource_ || IsLegalMove(dragSource_, target)))
    Accept = true;
}

void TChessBrd::DragDrop(QObject* Source, int X, int Y) {
  TDragControl::DragDrop(Source, X, Y);
  EndOverlay();
  const Square target = SquareAtPoint(X, Y);
  dropSquare_ = target;
  if (target == dragSource_) {
    // Put back, and still selected when it was.
    ChangeMarks([&] { held_ = None; });
    DrawPiece(dragSource_, Board()[dragSource_]);
    return;
  }
  // A host's OnDragOver may accept any square; a refused move then ends like a refused drop,
  // or the lifted piece would stay invisible on its square.
  if (!PlacePersonMove(dragSource_, target)) PutBack();
}

void TChessBrd::DragCanceled() {
  EndOverlay();
  const bool lifted = held_ != None;
  if (clickToMove_ && !lifted) {
    // A click on the piece, no drag: it stays selected, unless it was already.
    if (pressSelected_) Select(None);
    return;
  }
  ChangeMarks([&] {
    held_ = None;
    selected_ = None;
  });
  PutBack();
}

void TChessBrd::PutBack() {
  // Only the piece: its square's background was drawn empty when the piece was lifted.
  DrawPiece(dragSource_, Board()[dragSource_]);
  if (OnIllegalMove) OnIllegalMove(this, dragSource_);
}

void TChessBrd::MouseMove(TShiftState Shift, int X, int Y) {
  TDragControl::MouseMove(Shift, X, Y);
  const TCursor current = Cursor();
  if (current != crSizeNWSE && current != crSizeWE && current != crSizeNS) savedCursor_ = current;
  const bool inCorner =
      Width() - kCornerZone <= X && X <= Width() && Height() - kCornerZone <= Y && Y <= Height();
  if (resizable_ && inCorner) {
    SetCursor(crSizeNWSE);
    if (Shift & ssLeft) resizing_ = true;
  } else if (resizable_ && !resizing_) {
    SetCursor(savedCursor_);
  }
  if (!resizable_ || !resizing_) return;
  // The next Paint squares the control from the mean of this width and the height.
  const int size = std::min(std::max(std::max(X, Y), resizeMinSize_), resizeMaxSize_);
  if (size != Width()) SetWidth(size);
}

void TChessBrd::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TDragControl::MouseUp(Button, Shift, X, Y);
  resizing_ = false;
}
