// TCanvas: the drawing surface of a control, with the drawing model of a classic desktop canvas
// on top of QPainter.
//
// Contract:
// - The canvas draws into a surface image it does not own (SetSurface). Without a surface, or
//   with an empty one, every drawing call does nothing.
// - Coordinates are surface pixels, with no transform. Rectangles are (left, top, right,
//   bottom) with right and bottom exclusive. A surface with a device pixel ratio above 1 is
//   drawn in its logical pixels (its size divided by the ratio): a logical pixel covers ratio x
//   ratio of its pixels, and lines, fills and text fill them at that resolution.
// - The drawing tools Pen, BrushColor and Font persist between calls and are not part of the
//   saved state: a tool changed after SaveState stays changed after RestoreState. The saved
//   state is the clipping region and the text background mode.
// - Clipping starts as the whole surface. IntersectClipRect and ExcludeClipRect narrow it;
//   SaveState / RestoreState push and pop it (RestoreState with nothing saved does nothing).
//   SetSurface resets the clipping and drops every saved state.
// - A line from the pen position to (x, y) covers its start point and not its end point, and
//   LineTo leaves the pen position at (x, y). One-pixel pens draw exact pixel steps; wider pens
//   draw solid with round ends.
// - Pixels are copied, never blended, except by DrawImage, which composes an image with alpha
//   over the surface (the image list draws its masked images that way). An image is drawn at its
//   logical size (its pixels divided by its device pixel ratio): one made at the surface's ratio
//   lands pixel for pixel, also at a position between logical pixels that falls on a pixel of
//   the surface.
// - ChangedRect collects the bounding rectangle of everything drawn, for the owner to flush to
//   the screen; TakeChangedRect returns it and starts anew.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QString>

#include "platform/bitmap.h"
#include "platform/font.h"
#include "platform/pen.h"

enum class TBkMode { Opaque, Transparent };

class TCanvas {
 public:
  TCanvas();
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TColor BrushColor = clWhite;
  TFont Font;

  void SetSurface(QImage* surface);
  // Ends painting on the surface so that it may be read or replaced; the next drawing call
  // begins again with the same clipping.
  void End();

  void SaveState();
  void RestoreState();
  void IntersectClipRect(int left, int top, int right, int bottom);
  void ExcludeClipRect(int left, int top, int right, int bottom);
  void SetBkMode(TBkMode mode) { bkMode_ = mode; }
  // The bounding rectangle of the clipping region; empty without a surface.
  QRect ClipRect() const;

  void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
  void LineTo(int x, int y);
  // Fills with BrushColor.
  void FillRect(int left, int top, int right, int bottom);
  // Writes text in Font with its top-left corner at (x, y); an opaque background is filled with
  // BrushColor behind it.
  void TextOut(int x, int y, const QString& text);
  void Draw(int x, int y, const TBitmap& bitmap);
  void DrawImage(int x, int y, const QImage& image) { DrawImage(QPointF(x, y), image); }
  void DrawImage(QPointF at, const QImage& image);

  QRect TakeChangedRect();

 private:
  struct State {
    QRegion clip;
    TBkMode bkMode;
  };

  // The painter on the surface with the current clipping, or nullptr when nothing can show.
  QPainter* Painter();
  QRect Visible(const QRect& r) const;
  void Fill(const QRect& r, const QColor& color);
  void ThinLine(QPoint from, QPoint to);
  void StraightLine(QPoint from, QPoint to, std::span<const int> pattern, const QColor& color);
  void WideLine(QPoint from, QPoint to);
  const QFont& QtFont();

  QImage* surface_ = nullptr;
  std::unique_ptr<QPainter> painter_;
  QRegion clip_;
  bool clipApplied_ = false;
  TBkMode bkMode_ = TBkMode::Opaque;
  std::vector<State> saved_;
  QPoint penPos_;
  QRect changed_;
  TFont fontOfQtFont_;
  QFont qtFont_;
  bool qtFontValid_ = false;
};
