// The board's input options: their setters, the selection of a piece, what a click or Enter does
// on a square, a person's move placed by any of them, and cancelling what is open.
#include <algorithm>

#include "board/chessbrd.h"
#include "game/rules.h"

void TChessBrd::SetPromotionChooser(bool on) {
  promotionChooser_ = on;
  if (!on) CloseChooser();
}

void TChessBrd::SetClickToMove(bool on) {
  clickToMove_ = on;
  if (!on) Select(None);
}

void TChessBrd::SetShowLegalTargets(bool on) {
  ChangeMarks([&] { showLegalTargets_ = on; });
}

Square TChessBrd::MarkedSource() const {
  return held_ != None ? held_ : selected_;
}

char TChessBrd::ShownLetter(Square square) const {
  if (square == held_ || square == chooser_.from) return ' ';
  return Board()[square];
}

std::vector<Square> TChessBrd::MarkedSquares() const {
  std::vector<Square> marked;
  if (selected_ != None) marked.push_back(selected_);
  const Square source = MarkedSource();
  if (showLegalTargets_ && source != None) {
    for (int s = 1; s <= kSquareCount; ++s)
      if (IsLegalMove(source, static_cast<Square>(s))) marked.push_back(static_cast<Square>(s));
  }
  if (FocusShown()) marked.push_back(focus_);
  return marked;
}

void TChessBrd::RedrawSquares(const std::vector<Square>& squares) {
  if (squares.empty()) return;
  for (Square s : squares) {
    DrawSquare(s);
    const char letter = ShownLetter(s);
    if (letter != ' ') DrawPiece(s, letter);
  }
  DrawBoardLines();
  // The card lies over the squares: what was drawn under it must not show through.
  if (ChooserOpen()) DrawChooser();
}

void TChessBrd::ChangeMarks(const std::function<void()>& change) {
  std::vector<Square> squares = MarkedSquares();
  change();
  const std::vector<Square> after = MarkedSquares();
  squares.insert(squares.end(), after.begin(), after.end());
  std::sort(squares.begin(), squares.end());
  squares.erase(std::unique(squares.begin(), squares.end()), squares.end());
  RedrawSquares(squares);
  // The marks are part of the cells' names.
  UpdateAccessibleCells();
}

void TChessBrd::Select(Square square) {
  if (square == selected_) return;
  ChangeMarks([&] { selected_ = square; });
}

void TChessBrd::ClickSquare(Square square) {
  // A target of the selected piece; the engine thinking refuses it, as it refuses a drop.
  if (selected_ != None && square != selected_ && !Thinking() && IsLegalMove(selected_, square)) {
    PlacePersonMove(selected_, square);
    return;
  }
  if (MayPickUp(square) && square != selected_) {
    Select(square);
    return;
  }
  Select(None);
}

bool TChessBrd::PlacePersonMove(Square from, Square to) {
  ChangeMarks([&] {
    held_ = None;
    selected_ = None;
  });
  if (promotionChooser_ && IsPromotion(Board(), from, to) && IsLegalMove(from, to)) {
    OpenChooser(from, to);
    return true;
  }
  return PlayPlacedMove(from, to, '\0');
}

bool TChessBrd::PlayPlacedMove(Square from, Square to, char promotion) {
  // The piece is already where the person put it: the move does not glide.
  dragSource_ = from;
  dropSquare_ = to;
  dropping_ = true;
  const bool played = promotion != '\0' ? UserMove(from, to, promotion) : UserMove(from, to);
  dropping_ = false;
  return played;
}

bool TChessBrd::HasPendingInput() const {
  return Dragging() || ChooserOpen() || selected_ != None;
}

void TChessBrd::CancelPendingInput() {
  // As Escape ends a drag: the piece back and OnIllegalMove.
  if (AbortDrag()) DragCanceled();
  CloseChooser();
  Select(None);
}

void TChessBrd::InputPositionChanged() {
  AbortDragForNewPosition();
  ChangeMarks([&] {
    held_ = None;
    selected_ = None;
  });
  CloseChooser();
  UpdateAccessibleCells();
}

void TChessBrd::hideEvent(QHideEvent* event) {
  // The base class ends a drag.
  TDragControl::hideEvent(event);
  CloseChooser();
  Select(None);
}
