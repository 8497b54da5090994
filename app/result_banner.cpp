/*
 * Fits one line of text to a strip and paints it. SetText keeps the text and settles its pixel
 * size; SetScale goes through SetText again because that size depends on the factor; paintEvent
 * draws with the size already settled and measures nothing itself.
 */
#include "app/result_banner.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/window_colours.h"
#include "art/art_scale.h"

namespace {
constexpr int kMargin = 14;  // between the text and the strip's ends
constexpr double kCornerRadius = 6;

QFont BannerFont(int pixelSize) {
  QFont font("Liberation Sans");
  font.setPixelSize(pixelSize);
  font.setBold(true);
  return font;
}
}  // namespace

TResultBanner::TResultBanner(QWidget* parent, const QRect& rect) : QWidget(parent) {
  setGeometry(rect);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void TResultBanner::SetText(const QString& text) {
  text_ = text;
  setAccessibleName(text);
  const int smallest = FontPixelSize(kMinimumTextHeight, scale_);
  const int margin = ScaledLength(kMargin, scale_);
  textHeight_ = FontPixelSize(kLargestTextHeight, scale_);
  // Each call starts again from the largest size, so a short text after a long one grows back. A
  // text too wide even at the smallest size keeps that size.
  while (textHeight_ > smallest &&
         QFontMetrics(BannerFont(textHeight_)).horizontalAdvance(text) > width() - 2 * margin)
    --textHeight_;
  update();
}

void TResultBanner::SetScale(double factor) {
  scale_ = factor;
  SetText(text_);
}

void TResultBanner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QColor ground = kNavy;
  ground.setAlpha(205);  // the pieces below still show, darkened
  const int edge = 2 * LineWidth(scale_);
  // A pen is centred on its outline, so half its width is taken off each side; without this the
  // edge's outer half would be clipped.
  const double inset = edge / 2.0;
  const double radius = kCornerRadius * scale_;
  painter.setPen(QPen(kHeadingGold, edge));
  painter.setBrush(ground);
  painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
  painter.setFont(BannerFont(textHeight_));
  painter.setPen(Qt::white);
  painter.drawText(rect(), Qt::AlignCenter, text_);
}
