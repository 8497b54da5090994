// Helpers of the board control's tests: a generated piece set.
//
// StandInPieceSet(p) is a 6p x 4p piece set in the standard layout whose piece of colour c and
// kind j is a solid square of PieceColor(c, j) covering the middle half of its cell (the mask
// is black there and white elsewhere); its cell backgrounds carry a tint that must never show.
// A sheet larger than 6p x 4p has its extra columns and rows in kMarginColor.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "platform/bitmap.h"

inline QRgb PieceColor(int colour, int kind) {
  return qRgb(40 + 30 * kind, colour == 0 ? 200 : 20, 90 + 20 * colour);
}

inline constexpr QRgb kCellTint = 0xFF00FF00;     // green, never a piece colour
inline constexpr QRgb kMarginColor = 0xFFFF0000;  // red, never a piece colour

// The part of a cell that the stand-in's pieces cover, relative to the cell.
inline QRect StandInPieceRect(int p) {
  return QRect(p / 4, p / 4, p / 2, p / 2);
}

inline TBitmap StandInPieceSet(int p, int width = -1, int height = -1) {
  QImage sheet(width < 0 ? 6 * p : width, height < 0 ? 4 * p : height, QImage::Format_RGB32);
  sheet.fill(QColor::fromRgb(kMarginColor));
  QPainter painter(&sheet);
  for (int colour = 0; colour < 2; ++colour) {
    for (int kind = 0; kind < 6; ++kind) {
      const QRect cell(kind * p, 2 * colour * p, p, p);
      painter.fillRect(cell, QColor::fromRgb(kCellTint));
      painter.fillRect(cell.translated(0, p), Qt::white);
      painter.fillRect(StandInPieceRect(p).translated(cell.topLeft()),
                       QColor::fromRgb(PieceColor(colour, kind)));
      painter.fillRect(StandInPieceRect(p).translated(cell.topLeft() + QPoint(0, p)), Qt::black);
    }
  }
  return TBitmap(sheet);
}
