#include "app/picture_prefetch.h"

#include <QImageReader>

namespace {
// The one the window takes from; set while a prefetch exists.
TPicturePrefetch* current = nullptr;

QImage Decode(const QString& resource) {
  QImageReader reader(resource);
  QImage image = reader.read();
  if (image.isNull()) return image;
  // The formats the raster pixmaps of the screen use, so that no conversion is left for the
  // GUI thread.
  const QImage::Format ready =
      image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  if (image.format() != ready) image.convertTo(ready);
  return image;
}
}  // namespace

TPicturePrefetch::TPicturePrefetch(const QStringList& resources) : entries_(resources.size()) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    entries_[i].Resource = resources[int(i)];
    entries_[i].Image = entries_[i].Decoded.get_future();
  }
  worker_ = std::thread([this] {
    for (TEntry& entry : entries_) entry.Decoded.set_value(Decode(entry.Resource));
  });
  current = this;
}

TPicturePrefetch::~TPicturePrefetch() {
  if (current == this) current = nullptr;
  worker_.join();
}

QImage TPicturePrefetch::Take(const QString& resource) {
  for (TEntry& entry : entries_)
    if (entry.Resource == resource && entry.Image.valid()) return entry.Image.get();
  return {};
}

QPixmap WindowPixmap(const QString& resource) {
  if (current) {
    QImage image = current->Take(resource);
    if (!image.isNull()) return QPixmap::fromImage(std::move(image));
  }
  return QPixmap(resource);
}
