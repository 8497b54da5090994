#include "platform/bitmap.h"

namespace {
QImage Opaque(const QImage& image) {
  if (image.isNull()) return {};
  // Keep the colour channels and drop alpha, as a pixel copy between system bitmaps does: a
  // picture with transparent parts shows the colours stored there, never what lies beneath.
  if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
  QImage unpremultiplied = image.convertToFormat(QImage::Format_ARGB32);
  QImage result(unpremultiplied.size(), QImage::Format_RGB32);
  for (int y = 0; y < result.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(unpremultiplied.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) out[x] = in[x] | 0xFF000000u;
  }
  return result;
}
}  // namespace

TBitmap::TBitmap(const QImage& image) : image_(Opaque(image)) {}

void TBitmap::Assign(const TBitmap* source) {
  image_ = source ? source->image_ : QImage();
}

bool TBitmap::LoadFromResourceName(const QString& name) {
  image_ = Opaque(QImage(":/" + name));
  return !image_.isNull();
}

TBitmap TBitmap::Cell(int left, int top, int right, int bottom) const {
  TBitmap cell;
  cell.image_ = image_.copy(left, top, right - left, bottom - top);
  return cell;
}
