/*
 * Makes child widgets that their parent owns, placed and styled on return, and gives widgets a
 * plain background.
 */
#include "app/widgets.h"

#include <QFont>
#include <QPalette>

#include "app/window_accessible.h"

QLabel* NewPicture(QWidget* parent, const QRect& rect, const QString& resource) {
  auto* picture = new QLabel(parent);
  picture->setGeometry(rect);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The entries' states and names tell what the pictures show.
  HideFromScreenReaders(picture);
  // The property stays unset here, so reading it gives an invalid QVariant.
  if (resource.isEmpty()) return picture;
  picture->setProperty("pictureResource", resource);
  return picture;
}

void FillWithColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  // A child widget lets its parent show through by default, so the palette colour alone would not
  // be painted.
  widget->setAutoFillBackground(true);
}

QLabel* NewStripText(QWidget* panel, const QRect& rect, const QString& text, const QColor& colour,
                     Qt::Alignment alignment) {
  constexpr int kStripFontPixels = 12;
  auto* label = new QLabel(text, panel);
  label->setGeometry(rect);
  label->setAlignment(alignment);
  QFont font("Liberation Sans");
  // Set in pixels, not points, so the screen's DPI does not change the text's height.
  font.setPixelSize(kStripFontPixels);
  font.setBold(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}
