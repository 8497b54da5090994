/*
 * Paints the vector emblems and composes the small pictures and the icon from them. The head and
 * the knight are defined in their own unit boxes and fitted into the caller's box by a transform
 * added to the painter's. The pictures are laid out in design units on an image already sized for
 * the device, whose painter carries the scale. Each one ends its painter before the image is
 * handed on with its pixel ratio.
 */
#include "art/window_emblems.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>

#include "art/piece_shape.h"
#include "art/window_layout.h"
#include "art/window_style.h"

namespace {

// A head and shoulders facing right in a 40 x 48 box.
QPainterPath HeadFacingRight() {
  // The outline starts at the bottom left, climbs the back, crosses the crown and comes down the
  // face to the bottom right; closing the path draws the straight base at y = 48.
  QPainterPath p(QPointF(1, 48));
  p.cubicTo(1, 42.5, 5, 39.5, 11.5, 38.5);        // back shoulder up to the nape
  p.cubicTo(8, 34, 4.5, 28, 4.5, 20);             // back of the head
  p.cubicTo(4.5, 9, 12, 1.5, 21.5, 1.5);          // crown
  p.cubicTo(29, 1.5, 33.5, 6, 34, 12.5);          // forehead
  p.cubicTo(34.2, 14.5, 33.6, 16, 34.4, 17.2);    // brow, over the eye
  p.lineTo(38.6, 23.4);                           // nose
  p.cubicTo(38.8, 24.4, 37.6, 25, 35.6, 25);      // under the nose
  p.lineTo(36.2, 27.4);                           // upper lip
  p.lineTo(35.2, 28.6);                           // mouth
  p.lineTo(35.8, 30.2);                           // lower lip
  p.cubicTo(35.6, 31.4, 34.8, 32, 34.8, 32.6);    // under the lip
  p.cubicTo(35.4, 34.6, 33.6, 36.2, 29.5, 36.4);  // chin
  p.lineTo(26.5, 36.6);                           // jaw
  p.lineTo(26.5, 38.8);                           // front of the neck
  p.cubicTo(33, 39.6, 39, 42.5, 39, 48);          // front shoulder
  p.closeSubpath();
  return p;
}

// Fits from into to with one scale for both axes, so the drawing keeps its proportions, and
// centres it along the axis with room to spare. A 40 x 48 drawing in a 38 x 44 box gets min(0.95,
// 0.917) = 0.917 and is 36.7 wide, leaving 0.67 on each side. Only from's size is used: a drawing
// whose box does not start at (0, 0) must be shifted by the caller.
QTransform BoxTransform(const QRectF& from, const QRectF& to, bool mirrored) {
  const double scale = std::min(to.width() / from.width(), to.height() / from.height());
  const QPointF offset((to.width() - from.width() * scale) / 2,
                       (to.height() - from.height() * scale) / 2);
  QTransform t;
  t.translate(to.left() + offset.x(), to.top() + offset.y());
  if (mirrored) {
    // The negative x scale flips the drawing to the left of the origin, so the origin first moves
    // to the drawn right edge: x = 0 lands there and x = 40 on the left edge.
    t.translate(from.width() * scale, 0);
    t.scale(-scale, scale);
  } else {
    t.scale(scale, scale);
  }
  return t;
}

void DrawAiBox(QPainter& painter, const QRectF& box) {
  painter.save();
  QLinearGradient face(box.topLeft(), box.bottomLeft());
  face.setColorAt(0, QColor(18, 40, 100));
  face.setColorAt(1, QColor(8, 20, 62));
  painter.setBrush(face);
  painter.setPen(QPen(kIceBlue, 1.5));
  painter.drawRoundedRect(box, 5, 5);
  painter.restore();
  DrawInk(painter, "AI", Lettering(17), kEntryText, box.center(), Align::Centre);
}

}  // namespace

void DrawHead(QPainter& painter, const QRectF& box, bool facingRight) {
  const QRectF unit(0, 0, 40, 48);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Passing true combines this with the transform already set, which keeps the device scale. Pen
  // widths and gradient ends below are therefore in the drawing's units and scale with it.
  painter.setTransform(BoxTransform(unit, box, !facingRight), true);
  QLinearGradient fill(0, 0, 0, 48);
  fill.setColorAt(0, QColor(150, 192, 246));
  fill.setColorAt(1, QColor(56, 96, 176));
  painter.setBrush(fill);
  painter.setPen(QPen(QColor(190, 214, 250), 1.0));
  painter.drawPath(HeadFacingRight());
  painter.restore();
}

void DrawTick(QPainter& painter, const QRectF& box, double strokeWidth) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The path is pulled in by half the stroke, so that the round caps and joins reach the box's
  // edges without passing them. For the level marker's box, x 0.5 to 11.5 with stroke 2.2, the
  // points run from 1.6 to 10.4.
  const double inset = strokeWidth / 2;
  const QRectF r = box.adjusted(inset, inset, -inset, -inset);
  QPainterPath tick(QPointF(r.left(), r.top() + r.height() * 0.55));
  tick.lineTo(r.left() + r.width() * 0.38, r.bottom());
  tick.lineTo(r.right(), r.top());
  painter.setPen(QPen(kHeadingGold, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(tick);
  painter.restore();
}

void DrawKnightEmblem(QPainter& painter, const QRectF& box, const QColor& outline) {
  const PieceShape knight = ShapeOf(PieceKind::Knight);
  // The knight's drawing spans about x 6..33 and y 3..37 of its 40-unit cell.
  const QRectF unit(5.5, 3, 28, 34.5);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QTransform t = BoxTransform(unit, box, false);
  // The last translation added is applied first to the points, so the unit box's corner (5.5, 3)
  // moves to the origin that BoxTransform expects.
  t.translate(-unit.left(), -unit.top());
  painter.setTransform(t, true);
  QLinearGradient gold(0, 3, 0, 37);
  gold.setColorAt(0, QColor(255, 226, 150));
  gold.setColorAt(0.55, kHeadingGold);
  gold.setColorAt(1, kDeepGold);
  painter.setBrush(gold);
  painter.setPen(QPen(outline, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The order matters: a later part covers an earlier one where they overlap, and the details must
  // come after all of them or the gold fill would hide them.
  for (const QPainterPath& part : knight.parts) painter.drawPath(part);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(outline, 0.9, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(knight.marks);
  painter.setBrush(outline);
  painter.setPen(Qt::NoPen);
  painter.drawPath(knight.spots);
  painter.restore();
}

namespace {

// A picture of the design's size drawn at a device scale: the painter is set to draw the design.
struct ScaledPicture {
  ScaledPicture(QSize size, double scale, QImage::Format format, const QColor& ground)
      : image(ScaledSize(size, scale), format) {
    image.fill(ground);
    painter.begin(&image);
    if (scale != 1) painter.scale(scale, scale);
  }
  // The image is declared before the painter so that it is built first and destroyed last; the
  // painter must not outlive the image it paints on.
  QImage image;
  QPainter painter;
};

}  // namespace

QImage RenderGameModeArt(bool twoPlayers, const ArtScale& scale) {
  ScaledPicture picture(kTwoPlayersSize, scale.Device(), QImage::Format_RGB32, kNavy);
  QPainter& painter = picture.painter;
  // The head and the x are the same in both versions; only the drawing to the right of the x
  // depends on twoPlayers.
  DrawHead(painter, QRectF(16, 4, 38, 44), true);
  DrawInk(painter, "x", Lettering(20), kHeadingGold, QPointF(72, 26), Align::Centre);
  if (twoPlayers) {
    DrawHead(painter, QRectF(90, 4, 38, 44), false);
  } else {
    DrawAiBox(painter, QRectF(92.5, 11.5, 36, 29));
  }
  painter.end();
  return WithPixelRatio(picture.image, scale);
}

QImage RenderLevelMarker(const ArtScale& scale) {
  ScaledPicture picture(kLevelMarkerSize, scale.Device(), QImage::Format_RGB32, kNavy);
  // The tick keeps two columns clear on its right, between it and the level's name.
  DrawTick(picture.painter, QRectF(0.5, 0, 11, 9), 2.2);
  picture.painter.end();
  return WithPixelRatio(picture.image, scale);
}

QImage RenderAppIcon(const ArtScale& scale) {
  constexpr int kSize = 256;
  ScaledPicture picture(QSize(kSize, kSize), scale.Device(), QImage::Format_ARGB32,
                        Qt::transparent);
  QPainter& painter = picture.painter;
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF tile(8, 8, kSize - 16, kSize - 16);
  QPainterPath tileShape;
  tileShape.addRoundedRect(tile, 44, 44);
  QLinearGradient face(tile.topLeft(), tile.bottomRight());
  face.setColorAt(0, QColor(16, 40, 112));
  face.setColorAt(1, kNavy);
  painter.fillPath(tileShape, face);
  // Four squares of a board, seen from their corner, fading into the tile.
  painter.save();
  // The squares fill a 4 x 4 grid of 60 units, the tile's full 240, so without the clip they would
  // show outside its rounded corners.
  painter.setClipPath(tileShape);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      if ((row + column) % 2 == 0) continue;
      QColor square = kDarkSquare.lighter(150);
      // Row 0 is the bottom row, so the squares fade away from the lower left corner. Only odd
      // sums get here: 1, 3 and 5 give alpha 120, 60 and 0. The sum 6 would give a negative alpha
      // but is even and skipped.
      square.setAlpha(150 - 30 * (row + column));
      painter.fillRect(QRectF(tile.left() + column * 60, tile.bottom() - (row + 1) * 60, 60, 60),
                       square);
    }
  }
  // This also lifts the clip, which would otherwise cut off the outer half of the 6-unit border
  // drawn next along the same path.
  painter.restore();
  painter.setPen(QPen(kHeadingGold, 6));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(tileShape);
  DrawKnightEmblem(painter, QRectF(52, 36, 152, 184), QColor(40, 24, 4));
  painter.end();
  return WithPixelRatio(picture.image, scale);
}
