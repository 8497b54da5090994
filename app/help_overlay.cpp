#include "app/help_overlay.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/window_colours.h"

namespace {
// Drawn like the new-game panel it lies over: a gold edge, one box with a heading and its rule.
constexpr QRect kBoxInset(9, 9, -9, -9);
constexpr int kHeadingMiddle = 26;
constexpr int kFirstRowTop = 40;
constexpr int kRowHeight = 16;
constexpr int kBottomMargin = 16;
constexpr int kKeysRight = 132;  // the keys' column ends here, the actions start past the gap
constexpr int kColumnGap = 12;
constexpr QColor kRuleGold(160, 112, 40);

QFont Lettering(int pixelSize) {
  QFont font("Liberation Sans");
  font.setPixelSize(pixelSize);
  font.setBold(true);
  return font;
}
}  // namespace

int THelpOverlay::HeightFor(int rows) {
  return kFirstRowTop + rows * kRowHeight + kBottomMargin;
}

THelpOverlay::THelpOverlay(QWidget* parent, const QRect& rect, std::vector<Row> rows)
    : QWidget(parent), rows_(std::move(rows)) {
  setGeometry(rect);
  setFocusPolicy(Qt::NoFocus);
  QStringList lines;
  for (const Row& row : rows_) lines << row.Keys + ": " + row.Action;
  setAccessibleName("Keys");
  setAccessibleDescription(lines.join('\n'));
}

void THelpOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kPanelNavy);
  painter.setPen(QPen(kHeadingGold, 1));
  painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
  painter.setRenderHint(QPainter::Antialiasing);
  const QRect box =
      rect().adjusted(kBoxInset.left(), kBoxInset.top(), kBoxInset.width(), kBoxInset.height());
  painter.setPen(QPen(kRuleBlue, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

  const QFont heading = Lettering(12);
  painter.setFont(heading);
  painter.setPen(kHeadingGold);
  const QRect headingBox(box.left() + 10, kHeadingMiddle - 8, box.width() - 20, 16);
  QRect drawn;
  painter.drawText(headingBox, Qt::AlignLeft | Qt::AlignVCenter, "KEYS", &drawn);
  painter.setPen(QPen(kRuleGold, 1));
  painter.drawLine(QPointF(drawn.right() + 7, kHeadingMiddle + 0.5),
                   QPointF(box.right() - 9, kHeadingMiddle + 0.5));

  painter.setFont(Lettering(11));
  int top = kFirstRowTop;
  for (const Row& row : rows_) {
    painter.setPen(kIceBlue);
    painter.drawText(QRect(box.left(), top, kKeysRight - box.left(), kRowHeight),
                     Qt::AlignRight | Qt::AlignVCenter, row.Keys);
    painter.setPen(kEntryText);
    painter.drawText(
        QRect(kKeysRight + kColumnGap, top, box.right() - kKeysRight - kColumnGap, kRowHeight),
        Qt::AlignLeft | Qt::AlignVCenter, row.Action);
    top += kRowHeight;
  }
}

void THelpOverlay::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void THelpOverlay::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) hide();
}
