// The factor the window's 800 x 600 layout is drawn at, from the room it has on the screen.
//
// Contract:
// - FittingScale(room) is the largest factor of 1, 1.25, ... 4 whose scaled layout (800 f x
//   600 f logical pixels) fits inside room; 1 when even the factor-1 layout does not fit (the
//   window then shows the layout cut, as a too-small screen always did).
// - The room is the screen's geometry when the window covers the screen, and the screen's
//   available geometry less the window's frame when it is a normal window (LayoutRoom).
// - ChosenScale: a factor pinned on the command line wins over the room.
// - Pure functions of their arguments: no screen is asked here.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

inline constexpr double kScaleStep = 0.25;
inline constexpr double kSmallestScale = 1.0;
inline constexpr double kLargestScale = 4.0;
inline constexpr QSize kLayoutSize{800, 600};

double FittingScale(QSize room);

// The room for the layout: the whole screen in full screen, else what the desktop leaves free
// (panels, docks) less the frame the window manager draws around the window.
QSize LayoutRoom(bool fullScreen, const QRect& screenGeometry, const QRect& availableGeometry,
                 const QMargins& frame);

double ChosenScale(std::optional<double> pinned, QSize room);

// The layout's size at a factor, in logical pixels.
QSize ScaledLayoutSize(double factor);
