/*
 * Merges each image with its mask once, when it is added, so that drawing only hands the stored
 * picture to the canvas.
 */
#include "platform/image_list.h"

#include <algorithm>

void TImageList::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
}

int TImageList::Add(const TBitmap& image, const TBitmap& mask) {
  QImage composed(width_, height_, QImage::Format_ARGB32_Premultiplied);
  composed.fill(Qt::transparent);
  composed.setDevicePixelRatio(image.Image().devicePixelRatio());
  const QImage& picture = image.Image();
  const QImage& cutout = mask.Image();
  // The smallest of the three sizes keeps the reads inside both sources and the writes inside the
  // result.
  const int w = std::min({width_, picture.width(), cutout.width()});
  const int h = std::min({height_, picture.height(), cutout.height()});
  for (int y = 0; y < h; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    const auto* m = reinterpret_cast<const QRgb*>(cutout.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(composed.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const bool transparent = (m[x] & 0x00FFFFFFu) == 0x00FFFFFFu;
      // Alpha is forced to 255 whatever the source held, which also makes the plain colour a valid
      // premultiplied one; a transparent pixel must be zero throughout.
      out[x] = transparent ? 0u : (in[x] | 0xFF000000u);
    }
  }
  images_.push_back(std::move(composed));
  return Count() - 1;
}

void TImageList::Draw(TCanvas& canvas, QPointF at, int index) const {
  if (index < 0 || index >= Count()) return;
  canvas.DrawImage(at, images_[index]);
}
