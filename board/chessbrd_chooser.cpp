// The promotion chooser: a light card over four squares of the promotion file that offers queen,
// rook, bishop and knight, the queen on the promotion square and the others toward the board's
// centre as seen on screen.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

#include "board/chessbrd.h"

namespace {

const QColor kCardColor(250, 250, 246);
const QColor kCardEdge(160, 160, 160);
const QColor kShadowColor(0, 0, 0, 90);
const QColor kHighlightColor(30, 100, 220);
constexpr int kShadow = 3;  // pixels the shadow lies right of and below the card

}  // namespace

QPoint TChessBrd::ChoiceCell(int choice) const {
  const QPoint promotion = ScreenCell(chooser_.to);
  // From the top row down, or from the bottom row up.
  const int toward = promotion.y() < 4 ? 1 : -1;
  return {promotion.x(), promotion.y() + toward * choice};
}

Square TChessBrd::ChooserSquare(int choice) const {
  if (!ChooserOpen() || choice < 0 || choice > 3 || sizeOfSquare_ == 0) return None;
  const QPoint cell = ChoiceCell(choice);
  return SquareAtPoint(boardLeft_ + cell.x() * sizeOfSquare_, boardTop_ + cell.y() * sizeOfSquare_);
}

int TChessBrd::ChoiceAt(int x, int y) const {
  const Square square = SquareAtPoint(x, y);
  if (square == None) return -1;
  for (int choice : kChoices)
    if (ChooserSquare(choice) == square) return choice;
  return -1;
}

void TChessBrd::OpenChooser(Square from, Square to) {
  // The focus square's frame gives way to the card's highlight.
  ChangeMarks([&] { chooser_ = Chooser{from, to, 0, whiteOnTop_, sizeOfSquare_, sizeOfBorder_}; });
  QCoreApplication::instance()->installEventFilter(this);
  // The pawn has left its square for the card.
  DrawSquare(from);
  DrawBoardLines();
  DrawChooser();
}

void TChessBrd::CloseChooser() {
  if (!ChooserOpen()) return;
  std::vector<Square> covered{chooser_.from};
  for (int choice : kChoices) covered.push_back(ChooserSquare(choice));
  // No drag can be under way (the chooser takes every press), so the filter is the chooser's.
  QCoreApplication::instance()->removeEventFilter(this);
  ChangeMarks([&] { chooser_ = Chooser{}; });
  RedrawSquares(covered);
}

bool TChessBrd::eventFilter(QObject* watched, QEvent* event) {
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  if (ChooserOpen() && key && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    // The override is claimed from the window's shortcuts, so that the key press comes here.
    event->accept();
    if (event->type() == QEvent::KeyPress) CloseChooser();
    return true;
  }
  return TDragControl::eventFilter(watched, event);
}

void TChessBrd::Choose(int choice) {
  const Square from = chooser_.from;
  const Square to = chooser_.to;
  const bool white = Board()[from] == 'P';
  const char piece = PieceOfSide(kPromotionKinds[choice], white);
  CloseChooser();
  PlayPlacedMove(from, to, piece);
}

void TChessBrd::DrawChooser() {
  const int s = sizeOfSquare_;
  if (!ChooserOpen() || s == 0) return;
  const QPoint first = ChoiceCell(0);
  const QPoint last = ChoiceCell(3);
  const int top = std::min(first.y(), last.y());
  const QRect area(boardLeft_ + first.x() * s, boardTop_ + top * s, s, 4 * s);

  // The card and its shadow stay inside the four squares, so closing it redraws only them.
  QImage card = NewLayer(area.size());
  QPainter painter(&card);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF face(1, 1, s - kShadow - 2, 4 * s - kShadow - 2);
  const double corner = s / 8.0;
  painter.setPen(Qt::NoPen);
  painter.setBrush(kShadowColor);
  painter.drawRoundedRect(face.translated(kShadow, kShadow), corner, corner);
  painter.setPen(QPen(kCardEdge, 1));
  painter.setBrush(kCardColor);
  painter.drawRoundedRect(face, corner, corner);
  if (keyboardControl_ && hasFocus()) {
    const int width = std::max(2, s / 20);
    const int row = ChoiceCell(chooser_.highlight).y() - top;
    painter.setPen(QPen(kHighlightColor, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(2 + width / 2.0, row * s + 2 + width / 2.0,
                                   s - kShadow - 4 - width, s - kShadow - 4 - width),
                            corner, corner);
  }
  painter.end();
  Canvas().DrawImage(area.x(), area.y(), card);

  const bool white = Board()[chooser_.from] == 'P';
  const qreal inset = PieceInset();
  for (int choice : kChoices) {
    const QPoint cell = ChoiceCell(choice);
    const char letter = PieceOfSide(kPromotionKinds[choice], white);
    pieceImages_.Draw(Canvas(),
                      QPointF(boardLeft_ + cell.x() * s + inset, boardTop_ + cell.y() * s + inset),
                      PieceImageIndex(letter));
  }
  Flush();
}
