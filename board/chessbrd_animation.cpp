// The glide of a moving piece from its square to the target square: one pixel a step, or timed
// frames over a set duration.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <QScreen>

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
  // paint (a host's OnPaint) does not glide: the glide's repaints would nest in that paint. A
  // timed glide of a board that is not on the screen would only make the move wait.
  return animateMoves_ && painting_ == 0 &&
         !(dropping_ && oldSq == dragSource_ && newSq == dropSquare_) &&
         (animationDuration_ == 0 || isVisible());
}

void TChessBrd::AnimateMove(Square oldSq, Square newSq) {
  AnimateMove(oldSq, newSq, animationDelay_);
}

void TChessBrd::AnimateMove(Square from, Square to, int delay) {
  const bool squares = from >= 1 && from <= kSquareCount && to >= 1 && to <= kSquareCount;
  if (squares && !dragImage_.Dragging()) {
    const char letter = Board()[from];
    const bool knight = letter == 'N' || letter == 'n';
    // A timed glide runs between the places where the piece stands (DrawPiece's inset); the
    // step-paced one between the squares' corners, as it always has.
    // The overlay stands on whole logical pixels: at a pixel ratio above 1 the piece may lie
    // half of one off its place in the last frame, which the piece drawn on its square replaces.
    const int inset = animationDuration_ > 0 ? static_cast<int>(std::lround(PieceInset())) : 0;
    const QPoint start = OverlayOrigin() + SquareOrigin(from) + QPoint(inset, inset);
    const QPoint end = OverlayOrigin() + SquareOrigin(to) + QPoint(inset, inset);
    FlushNow();  // the source square, drawn empty by the caller, is seen so before the glide
    dragImage_.SetDragImage(PieceImageIndex(letter), 0, 0);
    dragImage_.DragEnter(OverlayWindow(), start.x(), start.y());
    dragImage_.ShowDragImage();
    dragImage_.BeginDrag(OverlayWindow());
    if (animationDuration_ > 0) {
      TimedGlide(start, end, knight);
    } else if (knight) {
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

void TChessBrd::TimedGlide(QPoint start, QPoint end, bool knight) {
  const QScreen* screen = OverlayWindow()->screen();
  const qreal rate = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60.0;
  const double frame = 1000.0 / rate;  // milliseconds
  const double duration = animationDuration_;
  // A knight goes along the row to the target's column, then along the column; its place at a
  // share f of the glide is f of the way along both legs together, so each leg gets its share
  // of the time by its length. Any other piece goes straight.
  const QPoint corner = knight ? QPoint(end.x(), start.y()) : start;
  const double firstLeg = std::hypot(corner.x() - start.x(), corner.y() - start.y());
  const double path = firstLeg + std::hypot(end.x() - corner.x(), end.y() - corner.y());
  const auto placeAt = [&](double f) {
    double along = f * path;
    double leg = path;
    QPoint from = start;
    QPoint to = end;
    if (knight && along < firstLeg) {
      to = corner;
      leg = firstLeg;
    } else if (knight) {
      from = corner;
      along -= firstLeg;
      leg = path - firstLeg;
    }
    const double g = leg > 0 ? along / leg : 1.0;
    return from + QPoint(static_cast<int>(std::lround(g * (to.x() - from.x()))),
                         static_cast<int>(std::lround(g * (to.y() - from.y()))));
  };

  TTimeSource& clock = *timeSource_;
  const double started = clock.Now();
  const auto elapsed = [&clock, started] { return clock.Now() - started; };
  double due = 0;     // when the frame now drawn was due, in milliseconds from the start
  double frames = 0;  // refreshes from the start to that frame
  for (;;) {
    const double now = elapsed();
    // The frame due at the end shows the piece at its end, even if the sleep ended early.
    const bool last = due >= duration || now >= duration;
    const QPoint at = placeAt(last ? 1.0 : now / duration);
    dragImage_.DragMove(at.x(), at.y());
    dragImage_.ShowDragImage();
    if (last) break;
    // Sleep until the next frame is due, the last one at the end; a frame whose time has passed
    // while the screen was drawn is skipped, not made up for.
    const double done = elapsed();
    // Counted in whole refreshes that only go up, so that the glide comes to its end whatever
    // the clock's rounding says.
    frames = std::max(frames + 1, std::floor(done / frame) + 1);
    due = std::min(frames * frame, duration);
    clock.SleepFor(due - done);
  }
}
