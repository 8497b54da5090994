// The marks of the input options on the squares: the selected piece, the dots and rings of the
// held or selected piece's targets, and the keyboard's focus square. They lie over a square's
// background and under its piece, so every redraw of a square (DrawSquare) brings them back.
#include <algorithm>

#include <QCoreApplication>
#include <QPainter>

#include "board/chessbrd.h"

namespace {

const QColor kSelectionTint(20, 150, 70, 110);
const QColor kTargetColor(0, 0, 0, 90);
const QColor kFocusColor(30, 100, 220);

}  // namespace

bool TChessBrd::FocusShown() const {
  return keyboardControl_ && focus_ != None && hasFocus() && !ChooserOpen();
}

void TChessBrd::DrawSquareMarks(Square square) {
  const int s = sizeOfSquare_;
  const bool selected = square == selected_;
  const Square source = MarkedSource();
  const bool target = showLegalTargets_ && source != None && IsLegalMove(source, square);
  const bool focused = FocusShown() && square == focus_;
  if (s == 0 || !(selected || target || focused)) return;

  QImage marks = NewLayer(QSize(s, s));
  QPainter painter(&marks);
  painter.setRenderHint(QPainter::Antialiasing);
  if (selected) painter.fillRect(QRect(0, 0, s, s), kSelectionTint);
  if (target) {
    const QPointF centre(s / 2.0, s / 2.0);
    const bool enPassant = square == EnPassant() && IsPawn(Board()[source]);
    if (Board()[square] != ' ' || enPassant) {
      // A ring round the piece that would be taken.
      const double width = std::max(2, s / 12);
      painter.setPen(QPen(kTargetColor, width));
      painter.setBrush(Qt::NoBrush);
      const double radius = s / 2.0 - width / 2 - 1;
      painter.drawEllipse(centre, radius, radius);
    } else {
      painter.setPen(Qt::NoPen);
      painter.setBrush(kTargetColor);
      painter.drawEllipse(centre, s / 6.0, s / 6.0);
    }
  }
  if (focused) {
    const int width = std::max(2, s / 20);
    painter.setPen(QPen(kFocusColor, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int inset = width / 2;
    painter.drawRect(QRect(inset, inset, s - width, s - width));
  }
  painter.end();
  const QPoint origin = SquareOrigin(square);
  Canvas().DrawImage(origin.x(), origin.y(), marks);
}

void TChessBrd::DrawInputOverlay() {
  // The card was drawn for a geometry that is gone: the chooser is cancelled, and this full
  // repaint shows the pawn back on its square.
  if (ChooserOpen() && (chooser_.whiteOnTop != whiteOnTop_ || chooser_.square != sizeOfSquare_ ||
                        chooser_.border != sizeOfBorder_)) {
    chooser_ = Chooser{};
    QCoreApplication::instance()->removeEventFilter(this);
  }
  std::vector<Square> squares = MarkedSquares();
  if (ChooserOpen()) squares.push_back(chooser_.from);
  RedrawSquares(squares);
  // The orientation may have changed what each cell shows.
  UpdateAccessibleCells();
}
