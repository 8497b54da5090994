#include "art/window_style.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPen>
#include <cmath>

QFont Lettering(int pixelSize, bool bold) {
  QFont font("Liberation Sans");
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QFont EntryFont() {
  QFont font = Lettering(11);
  font.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
  return font;
}

QFont FittedTo(const QFont& font, const QString& text, int width) {
  const double base = font.letterSpacing();
  QFont best = font;
  int bestWidth = -1;
  for (int step = -10; step <= 10; ++step) {
    QFont candidate = font;
    candidate.setLetterSpacing(QFont::AbsoluteSpacing, base + step * 0.05);
    const int inkWidth = InkBox(text, candidate).width();
    if (inkWidth <= width && inkWidth > bestWidth) {
      best = candidate;
      bestWidth = inkWidth;
    }
  }
  return best;
}

QRect InkBox(const QString& text, const QFont& font) {
  // Measured on the drawn pixels: anti-aliasing reaches past the glyphs' outline boxes, and the
  // pixels are what must line up.
  const QFontMetrics metrics(font);
  const int pad = 4;
  QImage scratch(metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad,
                 QImage::Format_ARGB32);
  scratch.fill(Qt::transparent);
  {
    QPainter painter(&scratch);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(pad, pad + metrics.ascent(), text);
  }
  QRect ink;
  for (int y = 0; y < scratch.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width(); ++x) {
      if (qAlpha(row[x]) != 0) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink.translated(-pad, -pad - metrics.ascent());
}

QRect DrawInk(QPainter& painter, const QString& text, const QFont& font, const QColor& colour,
              QPointF anchor, Align align) {
  const QRect ink = InkBox(text, font);
  double x = anchor.x() - ink.left();
  if (align == Align::Right) x = anchor.x() - ink.right();
  if (align == Align::Centre) x = anchor.x() - (ink.left() + ink.width() / 2.0);
  // Capitals sit on the baseline, so their middle is half the cap height above it.
  const double capHeight = QFontMetricsF(font).capHeight();
  const QPoint origin(int(std::lround(x)), int(std::lround(anchor.y() + capHeight / 2)));
  painter.save();
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(origin, text);
  painter.restore();
  return ink.translated(origin);
}

QRect DrawEntry(QPainter& painter, const QString& text, int right, int top, int height) {
  return DrawInk(painter, text, EntryFont(), kEntryText, QPointF(right, top + height / 2.0),
                 Align::Right);
}

void DrawRoundedBox(QPainter& painter, const QRect& rect, const QColor& outline, double radius,
                    const QBrush& fill) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(outline, 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  painter.restore();
}

void DrawHeading(QPainter& painter, const QString& text, QPointF anchor, Align align,
                 double ruleFrom) {
  const QRect ink = DrawInk(painter, text, Lettering(12), kHeadingGold, anchor, align);
  // The rule runs level with the capitals' middle and stops a little short of the text.
  const double y = std::floor(anchor.y()) + 0.5;
  const double gap = 6;
  const double ruleTo = ruleFrom < ink.left() ? ink.left() - gap : ink.right() + 1 + gap;
  painter.save();
  painter.setPen(QPen(kDeepGold, 1));
  painter.drawLine(QPointF(ruleFrom, y), QPointF(ruleTo, y));
  painter.restore();
}
