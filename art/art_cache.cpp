#include "art/art_cache.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QStandardPaths>

#include "art/piece_sheet.h"
#include "art/window_art.h"

namespace {

QImage ReadEntry(const QString& path) {
  if (!QFileInfo::exists(path)) return {};
  QImageReader reader(path, "PNG");
  return reader.read();  // null when the file is damaged
}

void WriteEntry(const QString& path, const QImage& image) {
  if (!QDir().mkpath(QFileInfo(path).path())) return;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  // Fast compression: the entry is read at every start and written once.
  if (!image.save(&file, "PNG", 80)) {
    file.cancelWriting();
    return;
  }
  file.commit();
}

}  // namespace

QString ArtCacheVersion() {
  return QStringLiteral(BRENVIK_VERSION "-" BRENVIK_ART_FINGERPRINT);
}

QString ArtCacheEntry(const QString& name, const ArtScale& scale) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  return QString("%1/art/%2/%3@%4x%5.png")
      .arg(folder, ArtCacheVersion(), name, QString::number(scale.factor),
           QString::number(scale.pixelRatio));
}

QImage CachedPicture(const QString& name, const ArtScale& scale,
                     const std::function<QImage()>& draw) {
  const QString path = ArtCacheEntry(name, scale);
  QImage image = ReadEntry(path);
  if (image.isNull()) {
    image = draw();
    WriteEntry(path, image);
  }
  image.setDevicePixelRatio(scale.pixelRatio);
  return image;
}

QImage CachedWindowPicture(const QString& name, const ArtScale& scale) {
  return CachedPicture(name, scale, [&] { return RenderWindowPicture(name, scale); });
}

QImage CachedPieceSet(int squareSize, double pixelRatio) {
  return CachedPicture(QString("pieces-%1").arg(squareSize), {1, pixelRatio},
                       [&] { return RenderPieceSetForSquare(squareSize, pixelRatio); });
}
