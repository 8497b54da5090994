#include "art/board_frame.h"

#include <QLinearGradient>
#include <QPainter>

#include "art/window_layout.h"
#include "art/window_style.h"
#include "game/square.h"

namespace {

// The frame at a device scale: the board's square is given whole, and the margins around the
// eight squares are the design's margins scaled. Every length is in device pixels.
struct FrameGeometry {
  FrameGeometry(double scale, int square)
      : scale(scale),
        line(LineWidth(scale)),
        board(ScaledLength(kBoardInFrame.x(), scale), ScaledLength(kBoardInFrame.y(), scale),
              8 * square, 8 * square),
        size(
            board.right() + 1 + ScaledLength(kFrameSize - kBoardInFrame.x() - 8 * kSquare, scale),
            board.bottom() + 1 + ScaledLength(kFrameSize - kBoardInFrame.y() - 8 * kSquare, scale)),
        square(square) {}

  int Length(double designLength) const { return ScaledLength(designLength, scale); }

  // A rectangle whose line of this frame's width runs along its outermost pixels.
  QRectF Outline(const QRect& rect) const {
    const double inset = line / 2.0;
    return QRectF(rect).adjusted(inset, inset, -inset, -inset);
  }

  double scale;
  int line;
  QRect board;
  QSize size;
  int square;
};

void DrawMoulding(QPainter& painter, const FrameGeometry& frame) {
  const double s = frame.scale;
  const int line = frame.line;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const int edge = frame.Length(3);
  const QRectF outer =
      frame.Outline(QRect(QPoint(edge, edge), frame.size - QSize(2 * edge, 2 * edge)));
  QLinearGradient face(0, 0, frame.size.width(), frame.size.height());
  face.setColorAt(0, QColor(16, 36, 98));
  face.setColorAt(1, QColor(5, 15, 54));
  painter.setBrush(face);
  painter.setPen(QPen(QColor(70, 112, 196), line));
  painter.drawRoundedRect(outer, 9 * s, 9 * s);
  // A fine gold line just inside the edge.
  painter.setBrush(Qt::NoBrush);
  QColor gold = kDeepGold;
  gold.setAlpha(170);
  painter.setPen(QPen(gold, line));
  const int inside = frame.Length(4);
  painter.drawRoundedRect(outer.adjusted(inside, inside, -inside, -inside), 6 * s, 6 * s);
  // A darker line just outside the outer edge gives the frame a soft shadow on the panel.
  painter.setPen(QPen(QColor(0, 3, 20), line));
  painter.drawRoundedRect(outer.adjusted(-line, -line, line, line), 10 * s, 10 * s);
  painter.restore();

  // A recessed bed around the board, and a gold fillet against it.
  const int bedMargin = frame.Length(5);
  const int filletMargin = frame.Length(2);
  const QRect bed = frame.board.adjusted(-bedMargin, -bedMargin, bedMargin, bedMargin);
  const QRect fillet =
      frame.board.adjusted(-filletMargin, -filletMargin, filletMargin, filletMargin);
  painter.save();
  painter.fillRect(bed, kRecessNavy);
  painter.setPen(QPen(QColor(44, 76, 150), line));
  painter.drawRect(frame.Outline(bed));
  painter.setPen(QPen(kHeadingGold, line));
  painter.drawRect(frame.Outline(fillet));
  painter.restore();
  painter.fillRect(frame.board, kDarkSquare);
}

void DrawCoordinates(QPainter& painter, const FrameGeometry& frame, bool whiteAtBottom) {
  const QFont font = Lettering(FontPixelSize(13, frame.scale));
  const QColor colour(206, 220, 246);
  const QRect& board = frame.board;
  const double topMiddle = board.top() / 2.0;
  const double bottomMiddle = (board.bottom() + 1 + frame.size.height()) / 2.0;
  const double leftMiddle = board.left() / 2.0;
  const double rightMiddle = (board.right() + 1 + frame.size.width()) / 2.0;
  for (int i = 0; i < 8; ++i) {
    const double middle = i * frame.square + frame.square / 2.0;
    // Column i and row i from the top left, named as squares are, with the file in capitals.
    const QString file(QChar(UpperCase(FileLetter(whiteAtBottom ? i + 1 : 8 - i))));
    const QString rank(QChar(RankDigit(whiteAtBottom ? 8 - i : i + 1)));
    const double x = board.left() + middle;
    const double y = board.top() + middle;
    DrawInk(painter, file, font, colour, QPointF(x, topMiddle), Align::Centre);
    DrawInk(painter, file, font, colour, QPointF(x, bottomMiddle), Align::Centre);
    DrawInk(painter, rank, font, colour, QPointF(leftMiddle, y), Align::Centre);
    DrawInk(painter, rank, font, colour, QPointF(rightMiddle, y), Align::Centre);
  }
}

}  // namespace

QImage RenderBoardFrame(bool whiteAtBottom, const ArtScale& scale) {
  const int square = ScaledLength(SquareSize(scale.factor), scale.pixelRatio);
  const FrameGeometry frame(scale.Device(), square);
  QImage image(frame.size, QImage::Format_RGB32);
  image.fill(kNavy);
  QPainter painter(&image);
  DrawMoulding(painter, frame);
  DrawCoordinates(painter, frame, whiteAtBottom);
  painter.end();
  return WithPixelRatio(image, scale);
}

QSize BoardFrameSize(const ArtScale& scale) {
  const int square = ScaledLength(SquareSize(scale.factor), scale.pixelRatio);
  return FrameGeometry(scale.Device(), square).size;
}

QRect BoardInFrame(const ArtScale& scale) {
  const int square = ScaledLength(SquareSize(scale.factor), scale.pixelRatio);
  return FrameGeometry(scale.Device(), square).board;
}
