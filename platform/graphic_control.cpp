#include "platform/graphic_control.h"

#include <cmath>

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// The screen pixels that cover a length of control pixels.
int ScreenPixels(int length, qreal ratio) {
  return ratio == 1 ? length : int(std::ceil(length * ratio));
}

QRect ScreenPixels(const QRect& r, qreal ratio) {
  if (ratio == 1) return r;
  return QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio)
      .toAlignedRect();
}

}  // namespace

TGraphicControl::TGraphicControl(QWidget* parent) : QWidget(parent) {}

TCanvas& TGraphicControl::Canvas() {
  const qreal ratio = PixelRatio();
  const QSize pixels(ScreenPixels(width(), ratio), ScreenPixels(height(), ratio));
  if (backing_.size() != pixels || backing_.devicePixelRatio() != ratio) {
    canvas_.SetSurface(nullptr);
    QImage resized = NewLayer(size());
    if (!backing_.isNull()) {
      // In control pixels: after a change of ratio the old pixels stand where they stood,
      // scaled, until the full Paint that follows draws them anew.
      QPainter copy(&resized);
      copy.drawImage(0, 0, backing_);
    }
    backing_ = std::move(resized);
    canvas_.SetSurface(&backing_);
  }
  return canvas_;
}

QImage TGraphicControl::NewLayer(QSize size) const {
  const qreal ratio = PixelRatio();
  QImage layer(ScreenPixels(size.width(), ratio), ScreenPixels(size.height(), ratio),
               QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(ratio);
  layer.fill(Qt::transparent);
  return layer;
}

void TGraphicControl::Invalidate() {
  paintPending_ = true;
  update();
}

void TGraphicControl::Flush() {
  const QRect changed = canvas_.TakeChangedRect();
  if (!changed.isEmpty()) update(changed);
}

void TGraphicControl::FlushNow() {
  const QRect changed = canvas_.TakeChangedRect();
  if (!changed.isEmpty()) repaint(changed);
}

bool TGraphicControl::event(QEvent* event) {
  // The window went to another screen, whose pixel ratio may differ, or its screen's ratio
  // changed.
  if (event->type() == QEvent::ScreenChangeInternal) Invalidate();
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  if (event->type() == QEvent::DevicePixelRatioChange) Invalidate();
#endif
  return QWidget::event(event);
}

void TGraphicControl::paintEvent(QPaintEvent* event) {
  // However the news of a new pixel ratio came (or did not), the backing image made for the
  // old one is never shown: the whole control is painted again at the new one.
  if (!backing_.isNull() && backing_.devicePixelRatio() != PixelRatio()) {
    paintPending_ = true;
    if (event->rect() != rect()) update();
  }
  if (paintPending_) {
    // Cleared first: a Paint that changes the size asks for the next one itself.
    paintPending_ = false;
    Paint();
  }
  canvas_.End();
  QPainter screen(this);
  // The source in the backing image's own pixels: at a ratio above 1 the screen's pixels are
  // copied one for one.
  screen.drawImage(event->rect(), backing_,
                   ScreenPixels(event->rect(), backing_.devicePixelRatio()));
}

void TGraphicControl::resizeEvent(QResizeEvent* event) {
  paintPending_ = true;
  QWidget::resizeEvent(event);
}
