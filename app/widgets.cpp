#include "app/widgets.h"

#include <QPalette>

QLabel* NewPicture(QWidget* parent, const QRect& rect, const QString& resource) {
  auto* picture = new QLabel(parent);
  picture->setGeometry(rect);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (resource.isEmpty()) return picture;
  picture->setProperty("pictureResource", resource);
  return picture;
}

void FillWithColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}
