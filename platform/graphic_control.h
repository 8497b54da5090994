// TGraphicControl: a windowless control that draws into its own backing image.
//
// Contract:
// - A subclass draws its whole face in Paint(), through Canvas(). Drawing may happen at any time
//   on the user-interface thread, inside or outside Paint; what was drawn reaches the screen when
//   the subclass calls Flush (at the next event-loop turn) or FlushNow (before it returns, for
//   drawing that must be seen while the thread stays busy).
// - Canvas() first brings the backing image to the control's current size (keeping the old
//   pixels at the top left, the rest transparent), so drawing always covers the whole control.
// - Paint() runs when the control needs painting: at its first showing, after every change of
//   size, and after Invalidate(). A paint event otherwise only copies the backing image to the
//   screen, so covering and uncovering the control never redraws it.
// - BackingImage() is what the control shows; tests read its pixels.
// - Pixel ratio: the backing image has the control's size times the device pixel ratio of the
//   screen it is on, and carries that ratio (QImage::devicePixelRatio). The canvas draws in the
//   control's (logical) pixels and fills the screen's; at ratio 1 the two are the same. When the
//   control comes onto a screen of another ratio, the backing image is made again at the new one
//   and Paint runs in full. Pictures made for the canvas at the control's ratio (NewLayer) are
//   drawn onto it pixel for pixel.
#pragma once

#include <QImage>
#include <QWidget>

#include "platform/canvas.h"

class TGraphicControl : public QWidget {
 public:
  explicit TGraphicControl(QWidget* parent = nullptr);

  // The size, as the host and the subclass set it.
  int Width() const { return width(); }
  int Height() const { return height(); }
  void SetWidth(int width) { resize(width, height()); }
  void SetHeight(int height) { resize(width(), height); }

  TCanvas& Canvas();
  const QImage& BackingImage() const { return backing_; }
  // The device pixel ratio of the screen the control is on (whole numbers on a desktop that
  // rounds its scale): the screen's pixels per pixel of the control.
  qreal PixelRatio() const { return devicePixelRatio(); }
  // A transparent picture of size control pixels, at PixelRatio, to draw into with a QPainter in
  // control pixels and then onto the canvas.
  QImage NewLayer(QSize size) const;

  // Asks the platform for a full Paint at the next event-loop turn.
  void Invalidate();
  void Flush();
  void FlushNow();

 protected:
  virtual void Paint() = 0;

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage backing_;
  TCanvas canvas_;
  bool paintPending_ = true;
};
