#include "app/result_banner.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/window_colours.h"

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
  textHeight_ = kLargestTextHeight;
  while (textHeight_ > kMinimumTextHeight &&
         QFontMetrics(BannerFont(textHeight_)).horizontalAdvance(text) > width() - 2 * kMargin)
    --textHeight_;
  update();
}

void TResultBanner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QColor ground = kNavy;
  ground.setAlpha(205);  // the pieces below still show, darkened
  painter.setPen(QPen(kHeadingGold, 2));
  painter.setBrush(ground);
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kCornerRadius, kCornerRadius);
  painter.setFont(BannerFont(textHeight_));
  painter.setPen(Qt::white);
  painter.drawText(rect(), Qt::AlignCenter, text_);
}
