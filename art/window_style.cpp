/*
 * Sets text by the pixels it really inks and draws boxes and rules on whole device pixels. Entries
 * and headings go through DrawInk, which scales the font, measures it with InkBox, places it and
 * returns the inked box; the heading's rule is then fitted to that box. Callers pass logical
 * coordinates, which are multiplied by the painter's scale before its transform is reset.
 */
#include "art/window_style.h"

#include "art/art_scale.h"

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

// Tries 21 letter spacings, from 0.5 below the font's own to 0.5 above in steps of 0.05, and keeps
// the one with the widest ink that still fits. On equal widths the tighter spacing, tried first,
// stays. If none fits, the font comes back unchanged.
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
    // The inner block ends the painter before the pixels are read.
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
  // Makes the box relative to the text's origin on the baseline, so ink above the baseline has
  // negative y. Text without ink gives an empty box.
  return ink.translated(-pad, -pad - metrics.ascent());
}

// Reads the horizontal scale alone, so the painter must carry a plain uniform scale: a translation
// or rotation would be lost when the drawing functions reset the transform.
double PainterScale(const QPainter& painter) {
  return painter.worldTransform().m11();
}

QFont ScaledFont(const QFont& font, double scale) {
  if (scale == 1) return font;
  QFont scaled = font;
  scaled.setPixelSize(FontPixelSize(font.pixelSize(), scale));
  // Absolute spacing is in pixels and must grow with the glyphs: -0.3 at scale 2 becomes -0.6.
  scaled.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * scale);
  return scaled;
}

QRect DrawInk(QPainter& painter, const QString& text, const QFont& logicalFont,
              const QColor& colour, QPointF logicalAnchor, Align align) {
  // Lettering is set in device pixels: a font of the scaled pixel size, placed by its own ink.
  const double scale = PainterScale(painter);
  const QFont font = ScaledFont(logicalFont, scale);
  const QPointF anchor = logicalAnchor * scale;
  const QRect ink = InkBox(text, font);
  double x = anchor.x() - ink.left();
  // QRect's right() is the last column inside the box, so the anchor names the column that holds
  // the last ink. With ink from 1 to 30 and anchor 138, x is 108 and the ink ends on 138.
  if (align == Align::Right) x = anchor.x() - ink.right();
  if (align == Align::Centre) x = anchor.x() - (ink.left() + ink.width() / 2.0);
  // Capitals sit on the baseline, so their middle is half the cap height above it.
  const double capHeight = QFontMetricsF(font).capHeight();
  // The origin is rounded to whole pixels because InkBox measured the text at a whole-pixel
  // origin; a fractional one could spread the anti-aliasing differently from the box returned.
  const QPoint origin(int(std::lround(x)), int(std::lround(anchor.y() + capHeight / 2)));
  painter.save();
  painter.resetTransform();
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
  const double scale = PainterScale(painter);
  const int line = LineWidth(scale);
  // A stroke is centred on its path, so moving the path in by half the line keeps the whole
  // outline inside the scaled rectangle.
  const double inset = line / 2.0;
  painter.save();
  painter.resetTransform();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(outline, line));
  painter.setBrush(fill);
  painter.drawRoundedRect(QRectF(ScaledRect(rect, scale)).adjusted(inset, inset, -inset, -inset),
                          radius * scale, radius * scale);
  painter.restore();
}

void DrawHeading(QPainter& painter, const QString& text, QPointF anchor, Align align,
                 double ruleFrom) {
  const QRect ink = DrawInk(painter, text, Lettering(12), kHeadingGold, anchor, align);
  // The rule runs level with the capitals' middle, on the row of pixels that holds it, and stops
  // a little short of the text. It is drawn in device pixels, ink's coordinates.
  const double scale = PainterScale(painter);
  const int line = LineWidth(scale);
  const double rowMiddle = (std::floor(anchor.y()) + 0.5) * scale;
  const double y = std::lround(rowMiddle - line / 2.0) + line / 2.0;
  const double from = ruleFrom * scale;
  const double gap = 6 * scale;
  // ruleFrom may lie on either side of the text: a rule from the left stops 6 units before the
  // ink, one from the right stops 6 units after it.
  const double ruleTo = from < ink.left() ? ink.left() - gap : ink.right() + 1 + gap;
  painter.save();
  painter.resetTransform();
  painter.setPen(QPen(kDeepGold, line));
  painter.drawLine(QPointF(from, y), QPointF(ruleTo, y));
  painter.restore();
}
