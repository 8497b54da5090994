// How the window's design, laid out at 800 x 600 logical pixels, maps onto the pixels of a picture
// drawn at a scale factor and a device pixel ratio.
//
// Contract:
// - factor is the window's scale, 1 to 4 in steps of 0.25; pixelRatio is the screen's device pixel
//   ratio, a whole number (1 on most desktops). A picture is drawn at the device scale
//   factor x pixelRatio, so it shows crisp at its logical size: nothing is an enlarged bitmap.
// - Lengths and rectangles are rounded to whole pixels, halves away from zero. ScaledRect maps the
//   edges, not the size, so rectangles that meet at 1 still meet at any scale; ScaledSize is the
//   size of a whole picture (its width and height each rounded).
// - LineWidth is the width of a design's 1-pixel line: round(scale), at least 1.
// - FontPixelSize is a font's pixel size at a scale, rounded down: lettering set to fit an area
//   at factor 1 then still fits the scaled area (rounding 16.5 up to 17 pushes a word fitted
//   right-aligned into its area out of the area's other side).
// - SquareSize is the board's square at a factor, floor(54 x factor), a whole number of logical
//   pixels at every factor so that the eight files fill the board exactly.
// - Render functions return a QImage of ScaledSize(size, device scale) pixels whose
//   devicePixelRatio is pixelRatio: its logical size is the size shown.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

struct ArtScale {
  double factor = 1;
  double pixelRatio = 1;

  double Device() const { return factor * pixelRatio; }
};

inline int ScaledLength(double length, double scale) {
  return int(std::lround(length * scale));
}

inline QSize ScaledSize(QSize size, double scale) {
  return {ScaledLength(size.width(), scale), ScaledLength(size.height(), scale)};
}

inline QRect ScaledRect(const QRect& rect, double scale) {
  const QPoint topLeft(ScaledLength(rect.left(), scale), ScaledLength(rect.top(), scale));
  const QPoint end(ScaledLength(rect.left() + rect.width(), scale),
                   ScaledLength(rect.top() + rect.height(), scale));
  return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

inline int LineWidth(double scale) {
  return std::max(1, ScaledLength(1, scale));
}

inline int FontPixelSize(int pixelSize, double scale) {
  return std::max(1, int(std::floor(pixelSize * scale + 1e-9)));
}

inline int SquareSize(double factor) {
  return int(std::floor(54 * factor));
}

// Marks a picture drawn at scale.Device() as belonging to screens of scale.pixelRatio.
inline QImage WithPixelRatio(QImage image, const ArtScale& scale) {
  if (scale.pixelRatio != 1) image.setDevicePixelRatio(scale.pixelRatio);
  return image;
}
