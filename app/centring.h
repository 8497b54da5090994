// The centring rule: where the central panel's top-left corner goes on a screen (the panel is
// 800 x 600 at factor 1, the layout times the factor at any other).
//
// left = Sw / 2 - W / 2 and top = Sh / 2 - H / 2 - 1, with integer division rounding toward
// zero: centred across, one pixel above the exact centre up and down. A screen smaller than the
// panel gives a negative corner; nothing is scaled.
#pragma once

#include <QPoint>
#include <QSize>

inline constexpr QSize kCentralPanelSize{800, 600};

constexpr QPoint CentredPanelOrigin(QSize screen, QSize panel = kCentralPanelSize) {
  return QPoint(screen.width() / 2 - panel.width() / 2,
                screen.height() / 2 - panel.height() / 2 - 1);
}
