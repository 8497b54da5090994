/*
 * Draws lines, rectangles, text and images on a borrowed QImage through a QPainter that is made at
 * the first drawing call and kept until End or SetSurface. Drawing goes through Painter(), which
 * returns null when nothing can show and otherwise brings the clipping up to date. Changes to the
 * clip only clear clipApplied_, so several in a row cost one update. The area touched gathers in
 * changed_ until TakeChangedRect hands it over.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <span>

#include <QFontMetrics>

namespace {

// On and off lengths, in pixels, of the styled one-pixel pens; empty for a solid pen.
std::span<const int> DashPattern(TPenStyle style) {
  // Entries alternate on and off, starting with on, so each pattern needs an even count. Static
  // storage keeps the returned spans valid.
  static constexpr int kDash[] = {18, 6};
  static constexpr int kDot[] = {3, 3};
  static constexpr int kDashDot[] = {9, 6, 3, 6};
  static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (style) {
    case TPenStyle::Dash:
      return kDash;
    case TPenStyle::Dot:
      return kDot;
    case TPenStyle::DashDot:
      return kDashDot;
    case TPenStyle::DashDotDot:
      return kDashDotDot;
    default:
      return {};
  }
}

// The rectangle with corner pixels a and b, both included, in whatever order they come.
QRect Between(QPoint a, QPoint b) {
  // This QRect constructor includes both corners, so two equal points give a 1 x 1 rectangle.
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// Tells whether the pixel at index lies in a dash. With {9, 6, 3, 6} the period is 24: index 40
// becomes 16, taking off 9 and 6 leaves 1, and that is below the 3 of entry 2, an even entry, so
// the pixel is on.
bool PatternOn(std::span<const int> pattern, int index) {
  if (pattern.empty()) return true;
  int period = 0;
  for (int length : pattern) period += length;
  int at = index % period;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (at < pattern[i]) return i % 2 == 0;
    at -= pattern[i];
  }
  return false;
}

// Gathers the pixels of a slanted line into horizontal or vertical runs, so that a shallow or
// steep line takes a few fills instead of one per pixel.
class RunCollector {
 public:
  explicit RunCollector(std::function<void(const QRect&)> fill) : fill_(std::move(fill)) {}
  // The last run is still pending when the line ends, so without this flush it would not be drawn.
  ~RunCollector() { Flush(); }

  void Add(QPoint p) {
    if (!run_.isNull()) {
      // A single pixel can grow either way; the second pixel settles whether the run is a row or a
      // column.
      bool extendsRow = run_.height() == 1 && p.y() == run_.top() &&
                        (p.x() == run_.right() + 1 || p.x() == run_.left() - 1);
      bool extendsColumn = run_.width() == 1 && p.x() == run_.left() &&
                           (p.y() == run_.bottom() + 1 || p.y() == run_.top() - 1);
      if (extendsRow || extendsColumn) {
        run_ |= QRect(p, QSize(1, 1));
        return;
      }
      Flush();
    }
    run_ = QRect(p, QSize(1, 1));
  }

 private:
  void Flush() {
    if (!run_.isNull()) fill_(run_);
    run_ = QRect();
  }
  std::function<void(const QRect&)> fill_;
  QRect run_;
};

}  // namespace

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

void TCanvas::SetSurface(QImage* surface) {
  // The painter must end before its image is replaced. Dropping it also makes Painter() apply the
  // new clip, so clipApplied_ needs no reset here.
  painter_.reset();
  surface_ = surface;
  // The clip is in logical pixels: a 300 x 200 image at ratio 2 gives 150 x 100. Rounding outward
  // keeps a fractional edge drawable.
  clip_ = surface ? QRegion(QRectF(QPointF(), surface->deviceIndependentSize()).toAlignedRect())
                  : QRegion();
  saved_.clear();
  changed_ = QRect();
}

void TCanvas::End() {
  painter_.reset();
}

void TCanvas::SaveState() {
  saved_.push_back({clip_, bkMode_});
}

void TCanvas::RestoreState() {
  if (saved_.empty()) return;
  // A reference into saved_, so both fields must be copied out before pop_back.
  const State& s = saved_.back();
  clip_ = s.clip;
  bkMode_ = s.bkMode;
  saved_.pop_back();
  clipApplied_ = false;
}

void TCanvas::IntersectClipRect(int left, int top, int right, int bottom) {
  clip_ = clip_.intersected(QRect(left, top, right - left, bottom - top));
  clipApplied_ = false;
}

void TCanvas::ExcludeClipRect(int left, int top, int right, int bottom) {
  clip_ = clip_.subtracted(QRect(left, top, right - left, bottom - top));
  clipApplied_ = false;
}

QRect TCanvas::ClipRect() const {
  return clip_.boundingRect();
}

QPainter* TCanvas::Painter() {
  if (!surface_ || surface_->isNull()) return nullptr;
  if (clip_.isEmpty()) return nullptr;
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(surface_);
    // A new painter starts unclipped, even if the region was applied to the one before it.
    clipApplied_ = false;
  }
  // Always a region, the whole surface when nothing narrowed it: a raster painter whose
  // clipping was switched off ignores the next region it is given.
  if (!clipApplied_) {
    painter_->setClipRegion(clip_);
    clipApplied_ = true;
  }
  return painter_.get();
}

// Cuts to the clip's bounding rectangle, so the result may include excluded holes but does not
// miss a visible pixel of r.
QRect TCanvas::Visible(const QRect& r) const {
  return r.intersected(ClipRect());
}

void TCanvas::Fill(const QRect& r, const QColor& color) {
  QPainter* p = Painter();
  if (!p) return;
  p->fillRect(r, color);
  changed_ |= Visible(r);
}

void TCanvas::LineTo(int x, int y) {
  QPoint to(x, y);
  // A Clear pen draws nothing but still moves, so the next line starts from the right place.
  if (Pen.Style != TPenStyle::Clear) {
    if (Pen.Width > 1)
      WideLine(penPos_, to);
    else
      ThinLine(penPos_, to);
  }
  penPos_ = to;
}

// Steps by Bresenham's method, with dy kept negative so that one error term serves both axes. From
// (0,0) to (5,2), err starts at 3 and the five steps give (0,0), (1,0), (2,1), (3,1), (4,2), which
// RunCollector turns into three fills. Each pixel is added before the step, which leaves out the
// end point.
void TCanvas::ThinLine(QPoint from, QPoint to) {
  const QColor color = ToQColor(Pen.Color);
  const std::span<const int> pattern = DashPattern(Pen.Style);
  if (from.x() == to.x() || from.y() == to.y()) {
    StraightLine(from, to, pattern, color);
    return;
  }
  // Declared after color, which its callback refers to, because the destructor still makes a last
  // fill.
  RunCollector runs([&](const QRect& r) { Fill(r, color); });
  const int dx = std::abs(to.x() - from.x());
  const int dy = -std::abs(to.y() - from.y());
  const int sx = from.x() < to.x() ? 1 : -1;
  const int sy = from.y() < to.y() ? 1 : -1;
  const int steps = std::max(dx, -dy);
  int err = dx + dy;
  QPoint p = from;
  for (int i = 0; i < steps; ++i) {
    // The pattern advances once per step along the longer axis, gaps included, so a slanted dash
    // is longer than its pixel count.
    if (PatternOn(pattern, i)) runs.Add(p);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      p.rx() += sx;
    }
    if (e2 <= dx) {
      err += dx;
      p.ry() += sy;
    }
  }
}

// A horizontal or vertical line is one fill per dash (one for a solid pen), the common case
// of frames and grids.
void TCanvas::StraightLine(QPoint from, QPoint to, std::span<const int> pattern,
                           const QColor& color) {
  const int length = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
  // Each comparison pair gives -1, 0 or 1, the direction along that axis.
  const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                    (to.y() > from.y()) - (to.y() < from.y()));
  auto span = [&](int first, int last) {
    const QPoint a = from + step * first;
    const QPoint b = from + step * last;
    Fill(Between(a, b), color);
  };
  if (length == 0) return;
  if (pattern.empty()) {
    span(0, length - 1);
    return;
  }
  // With {18, 6} and length 30 this fills pixels 0 to 17, skips 18 to 23 and fills 24 to 29, the
  // last dash being cut at the line's end.
  for (int at = 0, dash = 0; at < length; at += pattern[dash % pattern.size()], ++dash) {
    if (dash % 2 == 0) span(at, std::min(at + pattern[dash % pattern.size()], length) - 1);
  }
}

void TCanvas::WideLine(QPoint from, QPoint to) {
  QPainter* p = Painter();
  if (!p) return;
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setPen(QPen(ToQColor(Pen.Color), Pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p->drawLine(from, to);
  // Round ends reach half the width beyond the points, and one more pixel allows for rounding:
  // width 5 gives a margin of 3.
  const int half = Pen.Width / 2 + 1;
  changed_ |= Visible(Between(from, to).adjusted(-half, -half, half, half));
}

void TCanvas::FillRect(int left, int top, int right, int bottom) {
  Fill(QRect(left, top, right - left, bottom - top), ToQColor(BrushColor));
}

const QFont& TCanvas::QtFont() {
  // Font is a public field that can change without notice, so it is compared with the copy the
  // cached QFont was built from.
  if (!qtFontValid_ || !(fontOfQtFont_ == Font)) {
    fontOfQtFont_ = Font;
    qtFont_ = Font.ToQFont();
    qtFontValid_ = true;
  }
  return qtFont_;
}

void TCanvas::TextOut(int x, int y, const QString& text) {
  QPainter* p = Painter();
  if (!p) return;
  const QFont& font = QtFont();
  QFontMetrics metrics(font);
  QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
  if (bkMode_ == TBkMode::Opaque) p->fillRect(box, ToQColor(BrushColor));
  p->setFont(font);
  p->setPen(ToQColor(Font.Color));
  // drawText places the baseline, so the ascent is added to make y the top of the text.
  p->drawText(QPoint(x, y + metrics.ascent()), text);
  // Glyphs may overhang their advance box by a pixel or two.
  changed_ |= Visible(box.adjusted(-2, 0, 2, 0));
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  DrawImage(x, y, bitmap.Image());
}

void TCanvas::DrawImage(QPointF at, const QImage& image) {
  if (image.isNull()) return;
  QPainter* p = Painter();
  if (!p) return;
  p->drawImage(at, image);
  // Rounds outward, so partly covered pixels are flushed too: an image 32 logical pixels wide at x
  // 10.5 marks 10 up to 43.
  changed_ |= Visible(QRectF(at, image.deviceIndependentSize()).toAlignedRect());
}

QRect TCanvas::TakeChangedRect() {
  QRect r = changed_;
  changed_ = QRect();
  return r;
}
