#include "art/piece_shape.h"

#include <QRectF>

namespace {

QPainterPath RoundedBox(double left, double top, double right, double bottom, double radius) {
  QPainterPath path;
  path.addRoundedRect(QRectF(left, top, right - left, bottom - top), radius, radius);
  return path;
}

QPainterPath Circle(double x, double y, double radius) {
  QPainterPath path;
  path.addEllipse(QPointF(x, y), radius, radius);
  return path;
}

QPainterPath Line(QPointF from, QPointF to) {
  QPainterPath path(from);
  path.lineTo(to);
  return path;
}

// Top of the pedestal, where the body of a piece begins; bodies reach one unit below it so that
// the pedestal covers their lower edge.
constexpr double kPedestalTop = 30.5;

// The two-step pedestal every piece stands on: a wide foot and a narrower step above it,
// symmetric about x = 20.
void AddPedestal(PieceShape& shape, double footHalfWidth) {
  const double stepHalfWidth = footHalfWidth - 2.0;
  shape.parts.push_back(RoundedBox(20 - stepHalfWidth, kPedestalTop, 20 + stepHalfWidth, 34, 1.2));
  shape.parts.push_back(RoundedBox(20 - footHalfWidth, 33.5, 20 + footHalfWidth, 37, 1.5));
}

// A stem that narrows from the pedestal up to a neck, with concave sides.
QPainterPath Stem(double bottomHalfWidth, double bottom, double neckHalfWidth, double neck) {
  QPainterPath path(QPointF(20 - bottomHalfWidth, bottom + 1));
  const double dx = bottomHalfWidth - neckHalfWidth;
  path.cubicTo(20 - neckHalfWidth - dx * 0.35, bottom - (bottom - neck) * 0.35, 20 - neckHalfWidth,
               neck + (bottom - neck) * 0.35, 20 - neckHalfWidth, neck);
  path.lineTo(20 + neckHalfWidth, neck);
  path.cubicTo(20 + neckHalfWidth, neck + (bottom - neck) * 0.35, 20 + neckHalfWidth + dx * 0.35,
               bottom - (bottom - neck) * 0.35, 20 + bottomHalfWidth, bottom + 1);
  path.closeSubpath();
  return path;
}

PieceShape Pawn() {
  PieceShape shape;
  shape.parts.push_back(Stem(6.4, kPedestalTop, 2.8, 21));
  AddPedestal(shape, 10);
  shape.parts.push_back(Circle(20, 14.2, 5.7));
  shape.parts.push_back(RoundedBox(14.2, 19.4, 25.8, 22.6, 1.6));
  return shape;
}

PieceShape Knight() {
  PieceShape shape;
  QPainterPath head(QPointF(12.5, kPedestalTop + 1));
  head.cubicTo(12.5, 27.5, 15, 25, 17.5, 22.5);                // chest up to the throat
  head.cubicTo(15.5, 23, 12.5, 24, 10.5, 24);                  // under the jaw to the chin
  head.cubicTo(8.2, 24, 6.5, 22.8, 6.6, 21);                   // lower lip
  head.cubicTo(6.8, 19, 8, 16.8, 10, 14.3);                    // muzzle
  head.cubicTo(12, 11.8, 14, 9.8, 15.8, 8.3);                  // forehead
  head.lineTo(16.6, 3.8);                                      // front of the ear
  head.cubicTo(18.6, 5, 20.2, 6, 21, 7.2);                     // back of the ear
  head.cubicTo(27, 8, 31.6, 13, 32, 20);                       // poll and crest of the neck
  head.cubicTo(32.3, 25, 30.8, 28.5, 29.5, kPedestalTop + 1);  // back of the neck
  head.closeSubpath();
  shape.parts.push_back(head);
  AddPedestal(shape, 11);
  shape.marks.addPath(Line({6.9, 21.2}, {10.2, 21.6}));  // mouth
  QPainterPath mane(QPointF(21.8, 9.6));
  mane.cubicTo(26.5, 11, 29.2, 15, 29.5, 20.5);
  shape.marks.addPath(mane);
  shape.spots.addEllipse(QPointF(15.6, 12.6), 1.3, 1.1);  // eye
  shape.spots.addEllipse(QPointF(8.9, 18.6), 0.8, 0.8);   // nostril
  return shape;
}

PieceShape Bishop() {
  PieceShape shape;
  shape.parts.push_back(Stem(6.5, kPedestalTop, 3.2, 23));
  AddPedestal(shape, 10);
  shape.parts.push_back(Circle(20, 5.6, 2.4));
  QPainterPath mitre(QPointF(14.8, 22));
  mitre.cubicTo(11.8, 17.5, 14.5, 12, 20, 7.6);
  mitre.cubicTo(25.5, 12, 28.2, 17.5, 25.2, 22);
  mitre.closeSubpath();
  shape.parts.push_back(mitre);
  shape.parts.push_back(RoundedBox(14, 21.2, 26, 24.4, 1.5));
  shape.marks.addPath(Line({23.6, 12.0}, {19.0, 17.4}));  // the mitre's slit
  return shape;
}

PieceShape Rook() {
  PieceShape shape;
  QPainterPath tower(QPointF(12.2, kPedestalTop + 1));
  tower.lineTo(13.2, 15);
  tower.lineTo(26.8, 15);
  tower.lineTo(27.8, kPedestalTop + 1);
  tower.closeSubpath();
  shape.parts.push_back(tower);
  AddPedestal(shape, 11.5);
  // Three merlons with two crenels between them, over a bevel down to the tower.
  QPainterPath battlement(QPointF(12.6, 16.2));
  battlement.lineTo(10.4, 13.6);
  const double merlons[][2] = {{10.4, 15.1}, {17.7, 22.3}, {24.9, 29.6}};
  for (int i = 0; i < 3; ++i) {
    battlement.lineTo(merlons[i][0], 7);
    battlement.lineTo(merlons[i][1], 7);
    if (i < 2) {
      battlement.lineTo(merlons[i][1], 10);
      battlement.lineTo(merlons[i + 1][0], 10);
    }
  }
  battlement.lineTo(29.6, 13.6);
  battlement.lineTo(27.4, 16.2);
  battlement.closeSubpath();
  shape.parts.push_back(battlement);
  shape.marks.addPath(Line({13.3, 13.6}, {26.7, 13.6}));
  return shape;
}

PieceShape Queen() {
  PieceShape shape;
  // A crown of five points, the outer ones lowest, rising from a narrow waist; a ball sits on
  // each point.
  const QPointF tips[] = {{7.6, 12.6}, {13.6, 10.0}, {20, 8.2}, {26.4, 10.0}, {32.4, 12.6}};
  const QPointF valleys[] = {{12.9, 19.2}, {17.3, 18.4}, {22.7, 18.4}, {27.1, 19.2}};
  QPainterPath crown(QPointF(12.3, kPedestalTop + 1));
  for (int i = 0; i < 5; ++i) {
    crown.lineTo(tips[i] + QPointF(-0.8, 0.6));
    crown.lineTo(tips[i] + QPointF(0.8, 0.6));
    if (i < 4) crown.lineTo(valleys[i]);
  }
  crown.lineTo(27.7, kPedestalTop + 1);
  crown.closeSubpath();
  shape.parts.push_back(crown);
  AddPedestal(shape, 12);
  for (const QPointF tip : tips) shape.parts.push_back(Circle(tip.x(), tip.y(), 2.1));
  QPainterPath band(QPointF(11.6, 27.2));
  band.quadTo(20, 25.2, 28.4, 27.2);
  shape.marks.addPath(band);
  return shape;
}

PieceShape King() {
  PieceShape shape;
  QPainterPath cross;
  cross.addRoundedRect(QRectF(18.6, 1.6, 2.8, 10.2), 0.4, 0.4);
  cross.addRoundedRect(QRectF(15.8, 4.0, 8.4, 2.8), 0.4, 0.4);
  shape.parts.push_back(cross.simplified());
  shape.parts.push_back(QPainterPath());
  shape.parts.back().addEllipse(QPointF(20, 13.6), 2.5, 3.0);  // knob under the cross
  // Two rounded lobes either side of the knob.
  QPainterPath body(QPointF(12.3, kPedestalTop + 1));
  body.cubicTo(11, 27.5, 7.4, 24.5, 7.4, 20.2);
  body.cubicTo(7.4, 16.2, 10.8, 13.6, 14.2, 14.0);
  body.cubicTo(17.2, 14.4, 19.3, 17.4, 20, 20.4);
  body.cubicTo(20.7, 17.4, 22.8, 14.4, 25.8, 14.0);
  body.cubicTo(29.2, 13.6, 32.6, 16.2, 32.6, 20.2);
  body.cubicTo(32.6, 24.5, 29, 27.5, 27.7, kPedestalTop + 1);
  body.closeSubpath();
  shape.parts.push_back(body);
  AddPedestal(shape, 12);
  QPainterPath band(QPointF(11.2, 26.6));
  band.quadTo(20, 24.4, 28.8, 26.6);
  shape.marks.addPath(band);
  return shape;
}

}  // namespace

PieceShape ShapeOf(PieceKind kind) {
  switch (kind) {
    case PieceKind::Pawn:
      return Pawn();
    case PieceKind::Knight:
      return Knight();
    case PieceKind::Bishop:
      return Bishop();
    case PieceKind::Rook:
      return Rook();
    case PieceKind::Queen:
      return Queen();
    case PieceKind::King:
      return King();
  }
  return {};
}
