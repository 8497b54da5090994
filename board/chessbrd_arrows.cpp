// Arrows over the board: a transparent layer, a child of the board above its drawing, that paints
// the host's arrows from square centre to square centre. Being a widget of its own, it is never
// cut by the board's partial redraw of single squares.
#include <QEvent>
#include <QPainterPath>
#include <QtMath>

#include "board/chessbrd.h"

namespace {

// How much of the board shows through an arrow.
constexpr int kArrowAlpha = 200;

class TArrowLayer final : public QWidget {
 public:
  explicit TArrowLayer(TChessBrd* board) : QWidget(board), board_(board) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(board->rect());
    board->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == board_ && event->type() == QEvent::Resize) setGeometry(board_->rect());
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    board_->DrawArrows(painter);
  }

 private:
  TChessBrd* board_;
};

}  // namespace

void TChessBrd::SetShowArrows(bool on) {
  showArrows_ = on;
  UpdateArrowLayer();
}

void TChessBrd::SetArrows(std::vector<TArrow> arrows) {
  if (arrows == arrows_) return;
  arrows_ = std::move(arrows);
  UpdateArrowLayer();
}

void TChessBrd::SetArrowColor(TColor color) {
  arrowColor_ = color;
  UpdateArrowLayer();
}

void TChessBrd::UpdateArrowLayer() {
  const bool wanted = showArrows_ && !arrows_.empty();
  if (!arrowLayer_) {
    if (!wanted) return;
    arrowLayer_ = new TArrowLayer(this);
  }
  arrowLayer_->setVisible(wanted);
  if (wanted) {
    arrowLayer_->raise();
    arrowLayer_->update();
  }
}

void TChessBrd::DrawArrows(QPainter& painter) const {
  const double s = sizeOfSquare_;
  if (!showArrows_ || s == 0) return;
  QColor colour = ToQColor(arrowColor_);
  colour.setAlpha(kArrowAlpha);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  const double shaft = s / 7;
  const double headLength = s / 2.6;
  const double headWidth = s / 2.2;
  for (const TArrow& arrow : arrows_) {
    if (arrow.from < 1 || arrow.from > kSquareCount || arrow.to < 1 || arrow.to > kSquareCount ||
        arrow.from == arrow.to)
      continue;
    const QPointF from = QPointF(SquareOrigin(arrow.from)) + QPointF(s / 2, s / 2);
    const QPointF to = QPointF(SquareOrigin(arrow.to)) + QPointF(s / 2, s / 2);
    const QLineF line(from, to);
    // Drawn along the x axis, then turned onto the line: the tip at the target's centre.
    const double length = line.length();
    QPainterPath path;
    path.moveTo(0, -shaft / 2);
    path.lineTo(length - headLength, -shaft / 2);
    path.lineTo(length - headLength, -headWidth / 2);
    path.lineTo(length, 0);
    path.lineTo(length - headLength, headWidth / 2);
    path.lineTo(length - headLength, shaft / 2);
    path.lineTo(0, shaft / 2);
    path.closeSubpath();
    painter.save();
    painter.translate(from);
    painter.rotate(-line.angle());
    painter.drawPath(path);
    painter.restore();
  }
  painter.restore();
}
