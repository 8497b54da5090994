#include "platform/graphic_control.h"

#include <QPaintEvent>
#include <QPainter>

TGraphicControl::TGraphicControl(QWidget* parent) : QWidget(parent) {}

TCanvas& TGraphicControl::Canvas() {
  if (backing_.size() != size()) {
    canvas_.SetSurface(nullptr);
    QImage resized(size(), QImage::Format_ARGB32_Premultiplied);
    resized.fill(Qt::transparent);
    if (!backing_.isNull()) {
      QPainter copy(&resized);
      copy.drawImage(0, 0, backing_);
    }
    backing_ = std::move(resized);
    canvas_.SetSurface(&backing_);
  }
  return canvas_;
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

void TGraphicControl::paintEvent(QPaintEvent* event) {
  if (paintPending_) {
    // Cleared first: a Paint that changes the size asks for the next one itself.
    paintPending_ = false;
    Paint();
  }
  canvas_.End();
  QPainter screen(this);
  screen.drawImage(event->rect(), backing_, event->rect());
}

void TGraphicControl::resizeEvent(QResizeEvent* event) {
  paintPending_ = true;
  QWidget::resizeEvent(event);
}
