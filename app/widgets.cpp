#include "app/widgets.h"

#include <QPalette>

#include "app/window_accessible.h"

QLabel* NewPicture(QWidget* parent, const QRect& rect, const QString& resource) {
  auto* picture = new QLabel(parent);
  picture->setGeometry(rect);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The entries' states and names tell what the pictures show.
  HideFromScreenReaders(picture);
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
