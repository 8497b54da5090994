// The glide of a moving piece from its square to the target square, one pixel a step.
#include <cstdint>
#include <cstdlib>

#include "board/chessbrd.h"
#include "platform/tick_count.h"

namespace {

// Calls step(v) for every v from first to last, both included, going by 1 toward last.
template <typename Step>
void EachPixel(int first, int last, Step step) {
  const int direction = first < last ? 1 : -1;
  for (int v = first;; v += direction) {
    step(v);
    if (v == last) break;
  }
}

}  // namespace

bool TChessBrd::ShouldAnimate(Square oldSq, Square newSq) const {
  // The move being dropped is already where the user let go of it. A move played from inside a
  // paint (a host's OnPaint) does not glide: the glide's repaints would nest in that paint.
  return animateMoves_ && painting_ == 0 &&
         !(dropping_ && oldSq == dragSource_ && newSq == dropSquare_);
}

void TChessBrd::AnimateMove(Square oldSq, Square newSq) {
  AnimateMove(oldSq, newSq, animationDelay_);
}

void TChessBrd::AnimateMove(Square from, Square to, int delay) {
  const bool squares = from >= 1 && from <= kSquareCount && to >= 1 && to <= kSquareCount;
  if (squares && !dragImage_.Dragging()) {
    const char letter = Board()[from];
    const QPoint start = OverlayOrigin() + SquareOrigin(from);
    const QPoint end = OverlayOrigin() + SquareOrigin(to);
    FlushNow();  // the source square, drawn empty by the caller, is seen so before the glide
    dragImage_.SetDragImage(PieceImageIndex(letter), 0, 0);
    dragImage_.DragEnter(OverlayWindow(), start.x(), start.y());
    dragImage_.ShowDragImage();
    dragImage_.BeginDrag(OverlayWindow());
    if (letter == 'N' || letter == 'n') {
      GlideHorizontal(start.x(), end.x(), start.y(), delay);
      GlideVertical(start.y(), end.y(), end.x(), delay);
    } else {
      GlideStraight(start, end, delay);
    }
  }
  EndOverlay();
}

void TChessBrd::GlideStep(int x, int y, int delay) {
  const std::uint32_t t0 = GetTickCount();
  dragImage_.DragMove(x, y);
  dragImage_.ShowDragImage();
  // A busy wait on purpose: nothing else may run or be drawn while the piece glides.
  if (delay > 0) {
    while (GetTickCount() - t0 <= static_cast<std::uint32_t>(delay)) {
    }
  }
}

void TChessBrd::GlideHorizontal(int x1, int x2, int y, int delay) {
  EachPixel(x1, x2, [&](int x) { GlideStep(x, y, delay); });
}

void TChessBrd::GlideVertical(int y1, int y2, int x, int delay) {
  EachPixel(y1, y2, [&](int y) { GlideStep(x, y, delay); });
}

void TChessBrd::GlideStraight(QPoint from, QPoint to, int delay) {
  if (from == to) return;
  const int dx = to.x() - from.x();
  const int dy = to.y() - from.y();
  // The running coordinate is summed step by step (not recomputed), and truncated toward zero.
  if (std::abs(dy) > std::abs(dx)) {
    const double slope = static_cast<double>(dx) / std::abs(dy);
    double fx = from.x();
    EachPixel(from.y(), to.y(), [&](int y) {
      GlideStep(static_cast<int>(fx), y, delay);
      fx += slope;
    });
  } else {
    const double slope = static_cast<double>(dy) / std::abs(dx);
    double fy = from.y();
    EachPixel(from.x(), to.x(), [&](int x) {
      GlideStep(x, static_cast<int>(fy), delay);
      fy += slope;
    });
  }
}
