/*
 * Picks the window's scale by testing the rounded layout against the room.
 */
#include "app/window_scale.h"

#include <cmath>

// A room of 1920 x 1040 gives 1.5: at 1.75 the layout is 1400 x 1050, too tall, and at 1.5 it is
// 1200 x 900.
double FittingScale(QSize room) {
  // From the largest down: the first whose layout fits. The factors are exact in binary.
  for (double factor = kLargestScale; factor > kSmallestScale; factor -= kScaleStep) {
    const QSize layout = ScaledLayoutSize(factor);
    if (layout.width() <= room.width() && layout.height() <= room.height()) return factor;
  }
  return kSmallestScale;
}

QSize LayoutRoom(bool fullScreen, const QRect& screenGeometry, const QRect& availableGeometry,
                 const QMargins& frame) {
  if (fullScreen) return screenGeometry.size();
  return availableGeometry.marginsRemoved(frame).size();
}

double ChosenScale(std::optional<double> pinned, QSize room) {
  // A pinned factor is taken as it is, neither limited nor checked against the room.
  return pinned ? *pinned : FittingScale(room);
}

QSize ScaledLayoutSize(double factor) {
  return {int(std::lround(kLayoutSize.width() * factor)),
          int(std::lround(kLayoutSize.height() * factor))};
}
