#include "art/board_frame.h"

#include <QLinearGradient>
#include <QPainter>

#include "art/window_layout.h"
#include "art/window_style.h"

namespace {

void DrawMoulding(QPainter& painter, const QRect& board) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF outer(3.5, 3.5, kFrameSize - 7, kFrameSize - 7);
  QLinearGradient face(0, 0, kFrameSize, kFrameSize);
  face.setColorAt(0, QColor(16, 36, 98));
  face.setColorAt(1, QColor(5, 15, 54));
  painter.setBrush(face);
  painter.setPen(QPen(QColor(70, 112, 196), 1));
  painter.drawRoundedRect(outer, 9, 9);
  // A fine gold line just inside the edge.
  painter.setBrush(Qt::NoBrush);
  QColor gold = kDeepGold;
  gold.setAlpha(170);
  painter.setPen(QPen(gold, 1));
  painter.drawRoundedRect(outer.adjusted(4, 4, -4, -4), 6, 6);
  // A darker line just outside the outer edge gives the frame a soft shadow on the panel.
  painter.setPen(QPen(QColor(0, 3, 20), 1));
  painter.drawRoundedRect(outer.adjusted(-1, -1, 1, 1), 10, 10);
  painter.restore();

  // A recessed bed around the board, and a gold fillet against it.
  painter.save();
  painter.fillRect(board.adjusted(-5, -5, 5, 5), kRecessNavy);
  painter.setPen(QPen(QColor(44, 76, 150), 1));
  painter.drawRect(QRectF(board.adjusted(-5, -5, 5, 5)).adjusted(0.5, 0.5, -0.5, -0.5));
  painter.setPen(QPen(kHeadingGold, 1));
  painter.drawRect(QRectF(board.adjusted(-2, -2, 2, 2)).adjusted(0.5, 0.5, -0.5, -0.5));
  painter.restore();
  painter.fillRect(board, kDarkSquare);
}

void DrawCoordinates(QPainter& painter, const QRect& board, bool whiteAtBottom) {
  const QFont font = Lettering(13);
  const QColor colour(206, 220, 246);
  const double topMiddle = board.top() / 2.0;
  const double bottomMiddle = (board.bottom() + 1 + kFrameSize) / 2.0;
  const double leftMiddle = board.left() / 2.0;
  const double rightMiddle = (board.right() + 1 + kFrameSize) / 2.0;
  for (int i = 0; i < 8; ++i) {
    const double middle = i * kSquare + kSquare / 2.0;
    const QString file(QChar(whiteAtBottom ? 'A' + i : 'H' - i));
    const QString rank(QChar(whiteAtBottom ? '8' - i : '1' + i));
    const double x = board.left() + middle;
    const double y = board.top() + middle;
    DrawInk(painter, file, font, colour, QPointF(x, topMiddle), Align::Centre);
    DrawInk(painter, file, font, colour, QPointF(x, bottomMiddle), Align::Centre);
    DrawInk(painter, rank, font, colour, QPointF(leftMiddle, y), Align::Centre);
    DrawInk(painter, rank, font, colour, QPointF(rightMiddle, y), Align::Centre);
  }
}

}  // namespace

QImage RenderBoardFrame(bool whiteAtBottom) {
  QImage image(kFrameSize, kFrameSize, QImage::Format_RGB32);
  image.fill(kNavy);
  const QRect board(kBoardInFrame, QSize(8 * kSquare, 8 * kSquare));
  QPainter painter(&image);
  DrawMoulding(painter, board);
  DrawCoordinates(painter, board, whiteAtBottom);
  return image;
}
