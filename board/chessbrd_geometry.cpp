// Where squares, the grid and the coordinate labels lie on the control, in both orientations.
#include <algorithm>

#include <QFontMetrics>

#include "board/chessbrd.h"

QPoint TChessBrd::ScreenCell(Square square) const {
  const int i = square - 1;
  if (whiteOnTop_) return {7 - i % 8, 7 - i / 8};
  return {i % 8, i / 8};
}

QPoint TChessBrd::SquareOrigin(Square square) const {
  const QPoint cell = ScreenCell(square);
  return {boardLeft_ + cell.x() * sizeOfSquare_, boardTop_ + cell.y() * sizeOfSquare_};
}

Square TChessBrd::SquareAtPoint(int x, int y) const {
  const int span = 8 * sizeOfSquare_;
  const int dx = x - boardLeft_;
  const int dy = y - boardTop_;
  // The range tests come first, so an empty grid (S = 0) never divides by zero.
  if (dx < 0 || dx >= span || dy < 0 || dy >= span) return None;
  int c = std::min(dx / sizeOfSquare_, 7);
  int r = std::min(dy / sizeOfSquare_, 7);
  if (whiteOnTop_) {
    c = 7 - c;
    r = 7 - r;
  }
  return static_cast<Square>(r * 8 + c + 1);
}

bool TChessBrd::IsLightSquare(Square square) {
  const int i = square - 1;
  return i % 2 == (i / 8) % 2;
}

void TChessBrd::ApplySizeRule() {
  const int border = sizeOfBorder_;
  sizeOfSquare_ = std::max(0, ((Width() + Height()) / 2 - 2 * border) / 8);
  SetWidth(8 * sizeOfSquare_ + 2 * border);
  SetHeight(Width());
}

std::vector<TChessBrd::CoordLabel> TChessBrd::CoordLabels() const {
  const int s = sizeOfSquare_;
  const int b = sizeOfBorder_;
  const int f = coordFont_.Size;
  if (f > b || f > s) return {};
  // The height of "0" is the font's line height, as the system's text-extent call reports it.
  const int lift = QFontMetrics(coordFont_.ToQFont()).height() / 4;
  const int along = (s - f) / 2;
  const int inset = (b - f) / 2 + 1;
  const int w = Width();
  const int h = Height();
  std::vector<CoordLabel> labels;
  for (int k = 0; k < 8; ++k) {
    const QString rank = QString::number(whiteOnTop_ ? k + 1 : 8 - k);
    const QString file = QString(whiteOnTop_ ? "HGFEDCBA" : "ABCDEFGH").mid(k, 1);
    const int middle = b + k * s + along;
    if (displayCoords_.Contains(West)) labels.push_back({rank, {inset, middle}});
    if (displayCoords_.Contains(East)) labels.push_back({rank, {w - b + inset, middle}});
    if (displayCoords_.Contains(North)) labels.push_back({file, {middle, inset - lift}});
    if (displayCoords_.Contains(South)) labels.push_back({file, {middle, h - b + inset - lift}});
  }
  return labels;
}
