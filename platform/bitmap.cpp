#include "platform/bitmap.h"

#include <QFile>

namespace {
QImage Opaque(const QImage& image) {
  if (image.isNull()) return {};
  // Keep the colour channels and drop alpha, as a pixel copy between system bitmaps does: a
  // picture with transparent parts shows the colours stored there, never what lies beneath.
  if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
  QImage unpremultiplied = image.convertToFormat(QImage::Format_ARGB32);
  QImage result(unpremultiplied.size(), QImage::Format_RGB32);
  result.setDevicePixelRatio(image.devicePixelRatio());
  for (int y = 0; y < result.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(unpremultiplied.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) out[x] = in[x] | 0xFF000000u;
  }
  return result;
}
}  // namespace

// Read here rather than through Qt's image reader, whose first use in the program loads every
// image-format plugin to ask whether it knows the data.
QImage ReadUncompressedBmp(const QByteArray& data) {
  const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
  const auto u16 = [&](qsizetype at) { return quint32(bytes[at] | bytes[at + 1] << 8); };
  const auto u32 = [&](qsizetype at) { return u16(at) | u16(at + 2) << 16; };
  constexpr qsizetype kHeaders = 14 + 40;  // the file header and BITMAPINFOHEADER
  constexpr qint32 kLargestSide = 1 << 14;
  if (data.size() < kHeaders || bytes[0] != 'B' || bytes[1] != 'M') return {};
  const qsizetype pixelsAt = u32(10);
  const qsizetype paletteAt = 14 + qsizetype(u32(14));
  const auto width = static_cast<qint32>(u32(18));
  const auto height = static_cast<qint32>(u32(22));  // below 0: the top row comes first
  const quint32 bits = u16(28);
  const quint32 compression = u32(30);
  const quint32 colours = bits == 8 && u32(46) == 0 ? 256 : u32(46);
  if (paletteAt < kHeaders || width < 1 || width > kLargestSide || height == 0 ||
      height < -kLargestSide || height > kLargestSide || compression != 0 ||
      (bits != 8 && bits != 24) || (bits == 8 && colours > 256))
    return {};
  const int rows = height < 0 ? -height : height;
  const qsizetype stride = (qsizetype(width) * bits + 31) / 32 * 4;
  if ((bits == 8 && paletteAt + 4 * qsizetype(colours) > pixelsAt) || pixelsAt < kHeaders ||
      pixelsAt + stride * rows > data.size())
    return {};
  QImage image(width, rows, QImage::Format_RGB32);
  for (int y = 0; y < rows; ++y) {
    const uchar* in = bytes + pixelsAt + stride * (height < 0 ? y : rows - 1 - y);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const uchar* bgr = bits == 24 ? in + 3 * x : bytes + paletteAt + 4 * qsizetype(in[x]);
      if (bits == 8 && in[x] >= colours) return {};
      out[x] = qRgb(bgr[2], bgr[1], bgr[0]);
    }
  }
  return image;
}

TBitmap::TBitmap(const QImage& image) : image_(Opaque(image)) {}

void TBitmap::Assign(const TBitmap* source) {
  image_ = source ? source->image_ : QImage();
}

bool TBitmap::LoadFromResourceName(const QString& name) {
  QFile file(":/" + name);
  if (!file.open(QIODevice::ReadOnly)) {
    image_ = QImage();
    return false;
  }
  return LoadFromData(file.readAll());
}

bool TBitmap::LoadFromData(const QByteArray& data) {
  QImage image = ReadUncompressedBmp(data);
  image_ = image.isNull() ? Opaque(QImage::fromData(data)) : std::move(image);
  return !image_.isNull();
}

TBitmap TBitmap::Cell(int left, int top, int right, int bottom) const {
  TBitmap cell;
  cell.image_ = image_.copy(left, top, right - left, bottom - top);
  return cell;
}
