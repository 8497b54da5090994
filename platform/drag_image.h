// TDragImage: the drag-image overlay of an image list. It shows one image of the list floating
// over a window, above every other child of it, while a piece is dragged or glides.
//
// Contract:
// - SetDragImage copies the chosen image (an index outside the list gives an empty image) and
//   makes the overlay active; EndDrag makes it inactive. Dragging() tells which.
// - DragEnter attaches the overlay to a window, as a child widget raised on top, and shows the
//   image there; DragLeave hides it and detaches it. Positions are the window's client
//   coordinates of the hot spot; the image's top-left corner lies at position - hot spot.
// - DragMove, ShowDragImage and HideDragImage act on an attached overlay only. Each repaints
//   what it changed before it returns (the image and what it uncovered), so a caller that keeps
//   the thread busy still shows every position.
// - The overlay passes mouse events through and is transparent wherever the image is. It is as
//   large as the image's logical size (an image made for the screen's pixel ratio shows pixel for
//   pixel); positions are whole logical pixels.
// - OnMoved, when set, is called after each DragMove with the image's new top-left corner; it
//   lets an observer follow the overlay (the tests record glides with it).
// - The image list must outlive this object; the window may die first (the overlay goes with it).
#pragma once

#include <functional>

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "platform/image_list.h"

class TDragImage {
 public:
  explicit TDragImage(const TImageList& images) : images_(images) {}
  ~TDragImage();
  TDragImage(const TDragImage&) = delete;
  TDragImage& operator=(const TDragImage&) = delete;

  void SetDragImage(int index, int hotX, int hotY);
  void DragEnter(QWidget* window, int x, int y);
  // Completes the start after DragEnter on the same window; the mouse pointer stays visible.
  void BeginDrag(QWidget* window);
  void DragMove(int x, int y);
  void ShowDragImage();
  void HideDragImage();
  void EndDrag();
  void DragLeave(QWidget* window);
  bool Dragging() const { return active_; }

  // The attached overlay widget, or nullptr.
  const QWidget* Overlay() const { return overlay_; }

  std::function<void(QPoint topLeft)> OnMoved;

 private:
  void SetShown(bool shown);

  const TImageList& images_;
  QImage image_;
  QPoint hotSpot_;
  bool active_ = false;
  QPointer<QWidget> overlay_;
};
