// Small builders for the window's plain elements: a picture element and a solid background.
#pragma once

#include <QColor>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

// A picture element at rect that shows the picture of a resource from the element's top-left
// corner: cut at the element's right and bottom edges, the rest of the element transparent.
// The element only names its resource (under the property "pictureResource"); the window draws
// all its pictures at once, at its factor (GameWindow::DrawPictures). An empty resource leaves
// the element empty. Screen readers do not see it (the entries say what it shows).
QLabel* NewPicture(QWidget* parent, const QRect& rect, const QString& resource);

void FillWithColour(QWidget* widget, const QColor& colour);

// A line of the new-game panel's lower strip at rect: its text in bold 12-pixel Liberation Sans
// and the colour given, aligned as asked. The strip's captions, values and entries all use it.
QLabel* NewStripText(QWidget* panel, const QRect& rect, const QString& text, const QColor& colour,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
