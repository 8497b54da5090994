#include "app/active_area.h"

#include <QMouseEvent>

TActiveArea::TActiveArea(QWidget* parent, const QRect& rect) : QWidget(parent) {
  setGeometry(rect);
}

void TActiveArea::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void TActiveArea::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}
