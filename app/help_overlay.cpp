/*
 * Paints a fixed list of keys and their actions as a framed box and hides itself on a left click.
 * The rows arrive once, through the constructor, which also writes them into the accessible
 * description because painted text is not readable by a screen reader. Painting works out its
 * layout from factor-1 lengths and the stored scale, so a new scale needs only a repaint here.
 */
#include "app/help_overlay.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/window_colours.h"
#include "art/art_scale.h"

namespace {
// Drawn like the new-game panel it lies over: a gold edge, one box with a heading and its rule.
constexpr int kBoxInset = 9;
constexpr int kHeadingMiddle = 26;
constexpr int kFirstRowTop = 40;
constexpr int kRowHeight = 16;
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

THelpOverlay::THelpOverlay(QWidget* parent, const QRect& rect, std::vector<Row> rows)
    : QWidget(parent), rows_(std::move(rows)) {
  setGeometry(rect);
  setFocusPolicy(Qt::NoFocus);
  QStringList lines;
  // Reads the member, since the parameter of nearly the same name has already been moved from.
  for (const Row& row : rows_) lines << row.Keys + ": " + row.Action;
  setAccessibleName("Keys");
  setAccessibleDescription(lines.join('\n'));
}

int THelpOverlay::HeightFor(int rows) {
  // The last 6 keeps the rows off the box's lower edge: 8 rows give 40 + 128 + 9 + 6 = 183.
  return kFirstRowTop + rows * kRowHeight + kBoxInset + 6;
}

void THelpOverlay::SetScale(double factor) {
  // The widget's own rectangle is not changed here; the caller has to set one that fits the
  // factor.
  scale_ = factor;
  update();
}

void THelpOverlay::paintEvent(QPaintEvent*) {
  const auto length = [this](int designLength) { return ScaledLength(designLength, scale_); };
  const int line = LineWidth(scale_);
  // A pen is centred on its path, so pulling the path in by half a line keeps the whole stroke
  // inside the rectangle.
  const double half = line / 2.0;
  QPainter painter(this);
  painter.fillRect(rect(), kPanelNavy);
  painter.setPen(QPen(kHeadingGold, line));
  painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
  painter.setRenderHint(QPainter::Antialiasing);
  const int inset = length(kBoxInset);
  const QRect box = rect().adjusted(inset, inset, -inset, -inset);
  painter.setPen(QPen(kRuleBlue, line));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(box).adjusted(half, half, -half, -half), 4 * scale_, 4 * scale_);

  const QFont heading = Lettering(FontPixelSize(12, scale_));
  painter.setFont(heading);
  painter.setPen(kHeadingGold);
  const int headingMiddle = length(kHeadingMiddle);
  const QRect headingBox(box.left() + length(10), headingMiddle - length(8),
                         box.width() - length(20), length(16));
  QRect drawn;
  // The rectangle the text really took comes back in drawn, so the rule starts 7 past the
  // lettering whatever font was found.
  painter.drawText(headingBox, Qt::AlignLeft | Qt::AlignVCenter, "KEYS", &drawn);
  painter.setPen(QPen(kRuleGold, line));
  painter.drawLine(QPointF(drawn.right() + length(7), headingMiddle + half),
                   QPointF(box.right() - length(9), headingMiddle + half));

  painter.setFont(Lettering(FontPixelSize(11, scale_)));
  const int keysRight = length(kKeysRight);
  const int gap = length(kColumnGap);
  const int rowHeight = length(kRowHeight);
  int top = length(kFirstRowTop);
  for (const Row& row : rows_) {
    painter.setPen(kIceBlue);
    painter.drawText(QRect(box.left(), top, keysRight - box.left(), rowHeight),
                     Qt::AlignRight | Qt::AlignVCenter, row.Keys);
    painter.setPen(kEntryText);
    painter.drawText(QRect(keysRight + gap, top, box.right() - keysRight - gap, rowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, row.Action);
    top += rowHeight;
  }
}

void THelpOverlay::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void THelpOverlay::mouseReleaseEvent(QMouseEvent* event) {
  // Hiding waits for the release, so that the button's release does not land on the widget
  // underneath.
  event->accept();
  if (event->button() == Qt::LeftButton) hide();
}
