// The centring rule: where the 800 x 600 central panel's top-left corner goes on a screen.
//
// left = Sw / 2 - W / 2 and top = Sh / 2 - H / 2 - 1, with integer division rounding toward
// zero: centred across, one pixel above the exact centre up and down. A screen smaller than the
// panel gives a negative corner; nothing is scaled.
#pragma once

#include <QPoint>
#include <QSize>

inline constexpr QSize kCentralPanelSize{800, 600};

constexpr QPoint CentredPanelOrigin(QSize screen) {
  return QPoint(screen.width() / 2 - kCentralPanelSize.width() / 2,
                screen.height() / 2 - kCentralPanelSize.height() / 2 - 1);
}
