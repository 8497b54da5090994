// The marks on the board: the squares of the last move and the king in check. They are drawn over
// a square's fill, under the grid lines and the piece, by DrawSquare and DrawSquares.
#include <QPainter>
#include <QRadialGradient>

#include "board/chessbrd.h"

namespace {

// How much of the last-move colour shows over the square: half, so a picture stays readable.
constexpr int kLastMoveAlpha = 128;

}  // namespace

void TChessBrd::SetShowLastMove(bool on) {
  showLastMove_ = on;
  marks_ = WantedMarks();
  Paint();
}

void TChessBrd::SetShowCheck(bool on) {
  showCheck_ = on;
  marks_ = WantedMarks();
  Paint();
}

void TChessBrd::SetLastMoveColor(TColor color) {
  lastMoveColor_ = color;
  lastMoveTint_ = QImage();
  Paint();
}

void TChessBrd::SetCheckColor(TColor color) {
  checkColor_ = color;
  checkGlow_ = QImage();
  Paint();
}

TChessBrd::Marks TChessBrd::WantedMarks() const {
  Marks marks;
  if (showLastMove_) {
    if (const std::optional<BoardMove> last = LastMove()) {
      marks.from = last->From;
      marks.to = last->To;
    }
  }
  if (showCheck_) marks.check = CheckedKingSquare();
  return marks;
}

void TChessBrd::UpdateMarks() {
  const Marks old = marks_;
  marks_ = WantedMarks();
  if (marks_ == old) return;
  const auto markOf = [](const Marks& m, Square s) {
    return (s == m.from || s == m.to ? 1 : 0) | (s == m.check ? 2 : 0);
  };
  bool drawn = false;
  for (Square s : {old.from, old.to, old.check, marks_.from, marks_.to, marks_.check}) {
    if (s == None || markOf(old, s) == markOf(marks_, s)) continue;
    DrawSquare(s);
    if (Board()[s] != ' ') DrawPiece(s, Board()[s]);
    drawn = true;
  }
  if (drawn) DrawBoardLines();
}

void TChessBrd::DrawMark(Square square) {
  if (square == None || sizeOfSquare_ == 0) return;
  const QPoint at = SquareOrigin(square);
  if (square == marks_.from || square == marks_.to)
    Canvas().DrawImage(at.x(), at.y(), LastMoveTint());
  if (square == marks_.check) Canvas().DrawImage(at.x(), at.y(), CheckGlow());
}

void TChessBrd::DrawMarks() {
  DrawMark(marks_.from);
  DrawMark(marks_.to);
  // The king's square is drawn on its own only when no last-move tint has drawn it already.
  if (marks_.check != marks_.from && marks_.check != marks_.to) DrawMark(marks_.check);
}

// Whether a mark image was made for the square's size at the control's pixel ratio.
bool TChessBrd::FitsSquare(const QImage& mark) const {
  return !mark.isNull() && mark.devicePixelRatio() == PixelRatio() &&
         mark.deviceIndependentSize() == QSizeF(sizeOfSquare_, sizeOfSquare_);
}

const QImage& TChessBrd::LastMoveTint() {
  if (!FitsSquare(lastMoveTint_)) {
    QColor color = ToQColor(lastMoveColor_);
    color.setAlpha(kLastMoveAlpha);
    lastMoveTint_ = NewLayer(QSize(sizeOfSquare_, sizeOfSquare_));
    lastMoveTint_.fill(color);
  }
  return lastMoveTint_;
}

const QImage& TChessBrd::CheckGlow() {
  if (!FitsSquare(checkGlow_)) {
    const int s = sizeOfSquare_;
    checkGlow_ = NewLayer(QSize(s, s));
    // Full strength under the piece, fading out before the square's corners.
    const QColor full = ToQColor(checkColor_);
    QColor faded = full;
    faded.setAlpha(0);
    QRadialGradient glow(s / 2.0, s / 2.0, s * 0.7);
    glow.setColorAt(0.0, full);
    glow.setColorAt(0.25, full.darker(110));
    glow.setColorAt(0.89, faded);
    QPainter painter(&checkGlow_);
    painter.fillRect(QRect(0, 0, s, s), glow);
  }
  return checkGlow_;
}
