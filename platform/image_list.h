// TImageList: a list of equally sized masked images, each drawn through its mask at a point.
//
// Contract:
// - SetSize sets the size of the images added from then on; Clear removes every image.
// - Add takes an image and its mask, read from their top-left corners over the list's size
//   (what either lacks of that size stays transparent): a mask pixel that is pure white (red,
//   green and blue 255) makes the image transparent there, any other colour opaque. It returns
//   the new image's index.
// - Sizes are in the images' own pixels. An image keeps the device pixel ratio of the picture
//   it was made from, and is drawn at its logical size (pixels divided by the ratio) from a
//   point in the canvas's logical pixels, which may lie between two of them.
// - Draw with an index that is not in the list draws nothing.
// - Image(index) is the composed picture (alpha 0 where transparent, opaque elsewhere), the
//   source for anything else that shows the image, such as a drag overlay.
#pragma once

#include <vector>

#include <QImage>

#include "platform/bitmap.h"
#include "platform/canvas.h"

class TImageList {
 public:
  TImageList(int width, int height) : width_(width), height_(height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Count() const { return static_cast<int>(images_.size()); }

  void SetSize(int width, int height);
  void Clear() { images_.clear(); }
  int Add(const TBitmap& image, const TBitmap& mask);
  void Draw(TCanvas& canvas, QPointF at, int index) const;
  void Draw(TCanvas& canvas, int x, int y, int index) const { Draw(canvas, QPointF(x, y), index); }
  const QImage& Image(int index) const { return images_.at(index); }

 private:
  int width_;
  int height_;
  std::vector<QImage> images_;
};
