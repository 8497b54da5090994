// The frame that shows where the keys are: a gold band along the inside of an element's edges,
// the same on the window's entries and the move list.
#pragma once

#include <QPainter>
#include <QRect>

#include "app/window_colours.h"

inline void DrawFocusFrame(QPainter& painter, const QRect& r, int edge) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kHeadingGold);
  painter.drawRect(r.left(), r.top(), r.width(), edge);
  painter.drawRect(r.left(), r.bottom() - edge + 1, r.width(), edge);
  painter.drawRect(r.left(), r.top(), edge, r.height());
  painter.drawRect(r.right() - edge + 1, r.top(), edge, r.height());
  painter.restore();
}
