#include "art/art_cache.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "art/piece_sheet.h"
#include "art/window_art.h"

namespace {

// An entry holds the picture's pixels as the image keeps them in memory, behind a small header:
// reading it needs no decoding, which matters for the largest pictures of a large factor (a PNG
// of the background at 1.75 takes longer to decode than the window to build).
// The entry is for this machine only, so the numbers are in its own byte order.
constexpr char kMagic[8] = {'B', 'R', 'V', 'K', 'P', 'I', 'X', '1'};
struct EntryHeader {
  char magic[8];
  qint32 width;
  qint32 height;
  qint32 format;
  qint32 bytesPerLine;
  qint32 colorCount;
};
constexpr int kLargestSide = 1 << 14;

// The pixels are used where they lie: the entry is mapped, and the image reads them from the
// system's file cache. Reading them into memory of the program's own cost more than the reading:
// the kernel clears every fresh page first, about 3 ms for the background at 1.75. An entry is
// only ever replaced by renaming a new file over it, or removed whole, and either leaves a mapped
// one as it was for as long as its image lives. (A file cut short in place while it is mapped
// would fault when its lost pixels are read; nothing that writes the cache does that.)
struct EntryMapping {
  void* base;
  std::size_t length;
};

void Unmap(void* info) {
  auto* mapping = static_cast<EntryMapping*>(info);
  munmap(mapping->base, mapping->length);
  delete mapping;
}

// The picture over an entry's bytes (size of them), read in place; a null image when they do not
// hold a whole picture. The image calls cleanup(info) when its last copy goes, but only when it
// is made.
QImage ImageOverEntry(const uchar* bytes, qint64 size, QImageCleanupFunction cleanup, void* info) {
  if (size < qint64(sizeof(EntryHeader))) return {};
  EntryHeader header;
  std::memcpy(&header, bytes, sizeof header);
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return {};
  if (header.width < 1 || header.width > kLargestSide || header.height < 1 ||
      header.height > kLargestSide || header.format <= QImage::Format_Invalid ||
      header.format >= QImage::NImageFormats || header.colorCount < 0 || header.colorCount > 256)
    return {};
  // The rows must be as an image of that size and format lays them out, and the entry exactly as
  // long as the header says: a damaged header must not send the image past the entry's end.
  const auto format = static_cast<QImage::Format>(header.format);
  const qint64 bitsPerLine = qint64(header.width) * QImage::toPixelFormat(format).bitsPerPixel();
  const qint64 colorBytes = qint64(header.colorCount) * qint64(sizeof(QRgb));
  const qint64 pixelBytes = qint64(header.bytesPerLine) * header.height;
  if (header.bytesPerLine != (bitsPerLine + 31) / 32 * 4 ||
      size != qint64(sizeof header) + colorBytes + pixelBytes)
    return {};
  QImage image(bytes + sizeof header + colorBytes, header.width, header.height, header.bytesPerLine,
               format, cleanup, info);
  if (image.isNull()) return {};
  if (header.colorCount > 0) {
    QList<QRgb> colors(header.colorCount);
    std::memcpy(colors.data(), bytes + sizeof header, std::size_t(colorBytes));
    image.setColorTable(colors);
  }
  return image;
}

QImage ReadEntry(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat status;
  void* base = MAP_FAILED;
  if (fstat(fd, &status) == 0 && status.st_size >= qint64(sizeof(EntryHeader)))
    base = mmap(nullptr, std::size_t(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (base == MAP_FAILED) return {};
  auto mapping = std::make_unique<EntryMapping>(EntryMapping{base, std::size_t(status.st_size)});
  QImage image =
      ImageOverEntry(static_cast<const uchar*>(base), status.st_size, Unmap, mapping.get());
  if (image.isNull()) {
    munmap(base, mapping->length);
    return {};
  }
  mapping.release();  // the image's now: it unmaps the entry when its last copy goes
  return image;
}

EntryHeader HeaderOf(const QImage& image) {
  EntryHeader header;
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.width = image.width();
  header.height = image.height();
  header.format = image.format();
  header.bytesPerLine = static_cast<qint32>(image.bytesPerLine());
  header.colorCount = static_cast<qint32>(image.colorCount());
  return header;
}

// Makes the entry's folder. When it is made, the folders other versions left beside it go: their
// entries are copies of what those versions drew, which this one never reads.
bool MakeFolder(const QString& folder) {
  if (QFileInfo(folder).isDir()) return true;
  if (!QDir().mkpath(folder)) return false;
  const QDir versions = QFileInfo(folder).dir();
  const QString own = QFileInfo(folder).fileName();
  for (const QString& other : versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    if (other != own) QDir(versions.filePath(other)).removeRecursively();
  return true;
}

// Written to a file of its own beside the entry and renamed over it, so that a reader never sees
// half an entry. Not synced to the disk: an entry is only a copy of what can be drawn again, and
// syncing costs the first start more than a write (a cold start writes every picture it shows).
void WriteEntry(const QString& path, const QImage& image) {
  if (image.isNull() || !MakeFolder(QFileInfo(path).path())) return;
  QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
  if (!file.open()) return;
  const QList<QRgb> colors = image.colorTable();
  const EntryHeader header = HeaderOf(image);
  const qint64 colorBytes = colors.size() * qint64(sizeof(QRgb));
  if (file.write(reinterpret_cast<const char*>(&header), sizeof header) != sizeof header ||
      file.write(reinterpret_cast<const char*>(colors.constData()), colorBytes) != colorBytes ||
      file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) !=
          image.sizeInBytes() ||
      !file.flush())
    return;  // the temporary file removes itself
  // rename() replaces an entry already there in one step, as QFile::rename would not.
  if (std::rename(QFile::encodeName(file.fileName()).constData(),
                  QFile::encodeName(path).constData()) == 0)
    file.setAutoRemove(false);
}

}  // namespace

QString ArtCacheVersion() {
  return QStringLiteral(BRENVIK_VERSION "-" BRENVIK_ART_FINGERPRINT);
}

QString ArtCacheEntry(const QString& name, const ArtScale& scale) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  return QString("%1/art/%2/%3@%4x%5.pixels")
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

QByteArray PictureEntryBytes(const QImage& image) {
  if (image.isNull()) return {};
  const QList<QRgb> colors = image.colorTable();
  const EntryHeader header = HeaderOf(image);
  QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
  bytes.append(reinterpret_cast<const char*>(colors.constData()),
               colors.size() * qsizetype(sizeof(QRgb)));
  bytes.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
  return bytes;
}

QImage PictureFromEntryBytes(const QByteArray& bytes) {
  // The image keeps its own reference to the bytes, dropped when its last copy goes.
  auto* kept = new QByteArray(bytes);
  QImage image = ImageOverEntry(
      reinterpret_cast<const uchar*>(kept->constData()), kept->size(),
      [](void* info) { delete static_cast<QByteArray*>(info); }, kept);
  if (image.isNull()) delete kept;
  return image;
}

QImage CachedWindowPicture(const QString& name, const ArtScale& scale) {
  return CachedPicture(name, scale, [&] { return RenderWindowPicture(name, scale); });
}

QImage CachedPieceSet(int squareSize, double pixelRatio) {
  return CachedPicture(QString("pieces-%1").arg(squareSize), {1, pixelRatio},
                       [&] { return RenderPieceSetForSquare(squareSize, pixelRatio); });
}
