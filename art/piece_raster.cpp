#include "art/piece_raster.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>

namespace {

constexpr double kOutlineWidth = 1.0;
constexpr double kMarkWidth = 1.0;
constexpr int kSamples = kSupersample * kSupersample;

QColor Grey(int tone) {
  return QColor(tone, tone, tone);
}

// The body's shading: lit from the left, shaded on the right, across the width of a cell.
QBrush BodyBrush(const PieceStyle& style) {
  QLinearGradient gradient(7, 0, 33, 0);
  gradient.setColorAt(0.0, Grey(style.bodyLit));
  gradient.setColorAt(0.3, Grey(style.bodyLit + (style.bodyShade - style.bodyLit) / 8));
  gradient.setColorAt(1.0, Grey(style.bodyShade));
  return gradient;
}

// Paints the drawing at the cell's size, kSupersample times larger: with the style's tones into
// tones, and in white (inside) on black (outside) into coverage. Both images are
// cellSize * kSupersample square.
void PaintSamples(const PieceShape& shape, const PieceStyle& style, int cellSize, QImage& tones,
                  QImage& coverage) {
  const QPen outline(Grey(style.outline), kOutlineWidth, Qt::SolidLine, Qt::RoundCap,
                     Qt::RoundJoin);
  const QPen inside(Qt::white, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  QPainter tonePainter(&tones);
  QPainter coverPainter(&coverage);
  const double scale = double(kSupersample) * cellSize / kCellSize;
  for (QPainter* painter : {&tonePainter, &coverPainter}) painter->scale(scale, scale);
  tonePainter.setPen(outline);
  tonePainter.setBrush(BodyBrush(style));
  coverPainter.setPen(inside);
  coverPainter.setBrush(Qt::white);
  for (const QPainterPath& part : shape.parts) {
    tonePainter.drawPath(part);
    coverPainter.drawPath(part);
  }
  tonePainter.setBrush(Qt::NoBrush);
  tonePainter.setPen(
      QPen(Grey(style.detail), kMarkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  tonePainter.drawPath(shape.marks);
  tonePainter.setPen(Qt::NoPen);
  tonePainter.setBrush(Grey(style.detail));
  tonePainter.drawPath(shape.spots);
}

// Averages the samples of each pixel that lie inside the silhouette.
PieceCell Resolve(const QImage& tones, const QImage& coverage, int cellSize) {
  PieceCell cell(cellSize);
  for (int y = 0; y < cellSize; ++y) {
    for (int x = 0; x < cellSize; ++x) {
      int inside = 0;
      int toneSum = 0;
      for (int sy = 0; sy < kSupersample; ++sy) {
        const auto* toneRow =
            reinterpret_cast<const QRgb*>(tones.constScanLine(y * kSupersample + sy));
        const auto* coverRow =
            reinterpret_cast<const QRgb*>(coverage.constScanLine(y * kSupersample + sy));
        for (int sx = x * kSupersample; sx < (x + 1) * kSupersample; ++sx) {
          if (qRed(coverRow[sx]) == 0) continue;
          ++inside;
          toneSum += qRed(toneRow[sx]);
        }
      }
      if (2 * inside < kSamples) continue;
      cell.opaque[y * cellSize + x] = true;
      cell.tone[y * cellSize + x] = std::uint8_t((toneSum + inside / 2) / inside);
    }
  }
  return cell;
}

// How many of the four side neighbours of a pixel are opaque (outside the cell counts as clear).
int OpaqueNeighbours(const PieceCell& cell, int x, int y) {
  const auto opaque = [&cell](int nx, int ny) {
    return nx >= 0 && ny >= 0 && nx < cell.size && ny < cell.size && cell.IsOpaque(nx, ny);
  };
  return opaque(x - 1, y) + opaque(x + 1, y) + opaque(x, y - 1) + opaque(x, y + 1);
}

// Clears single pixels that stick out of a curve where it barely crosses the threshold: a pixel
// held by one side neighbour or none reads as a speck, not as part of the shape.
void RemoveSpurs(PieceCell& cell) {
  const PieceCell before = cell;
  for (int y = 0; y < cell.size; ++y) {
    for (int x = 0; x < cell.size; ++x) {
      if (before.IsOpaque(x, y) && OpaqueNeighbours(before, x, y) < 2) {
        cell.opaque[y * cell.size + x] = false;
        cell.tone[y * cell.size + x] = 0;
      }
    }
  }
}

// Gives every opaque pixel next to a clear one the outline tone, so that the pixels where a piece
// meets its square are never a mix of body and background.
void SetOutlineRing(PieceCell& cell, int outline) {
  for (int y = 0; y < cell.size; ++y) {
    for (int x = 0; x < cell.size; ++x) {
      if (cell.IsOpaque(x, y) && OpaqueNeighbours(cell, x, y) < 4) {
        cell.tone[y * cell.size + x] = std::uint8_t(outline);
      }
    }
  }
}

}  // namespace

PieceCell RasterizePiece(const PieceShape& shape, const PieceStyle& style, int cellSize,
                         PieceSamples* samples) {
  const int side = cellSize * kSupersample;
  PieceSamples own;
  PieceSamples& kept = samples ? *samples : own;
  for (QImage* image : {&kept.tones, &kept.coverage})
    if (image->size() != QSize(side, side) || image->format() != QImage::Format_RGB32)
      *image = QImage(side, side, QImage::Format_RGB32);
  QImage& tones = kept.tones;
  QImage& coverage = kept.coverage;
  tones.fill(Qt::black);
  coverage.fill(Qt::black);
  PaintSamples(shape, style, cellSize, tones, coverage);

  PieceCell cell = Resolve(tones, coverage, cellSize);
  RemoveSpurs(cell);
  SetOutlineRing(cell, style.outline);
  return cell;
}
