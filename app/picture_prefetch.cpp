#include "app/picture_prefetch.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QResource>
#include <algorithm>

#include "art/art_cache.h"

namespace {
// The one the window takes from; set while a prefetch exists.
TPicturePrefetch* current = nullptr;

// The formats the raster pixmaps of the screen use, so that no conversion is left for the GUI
// thread.
QImage ReadyForScreen(QImage image) {
  if (image.isNull()) return image;
  const QImage::Format ready =
      image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  if (image.format() != ready) image.convertTo(ready);
  return image;
}

QString PictureKey(const QString& name, const ArtScale& scale) {
  return QStringLiteral("%1@%2x%3").arg(name).arg(scale.factor).arg(scale.pixelRatio);
}

QString PieceSetKey(int squareSize, double pixelRatio) {
  return QStringLiteral("pieces@%1x%2").arg(squareSize).arg(pixelRatio);
}

// The picture at factor 1 as the build embeds it, already in the screen's format; from the PNG
// when the build has no such entry.
QImage BuiltInPicture(const QString& name) {
  const QResource entry(":/window-pixels/" + name + ".pixels");
  QImage image = entry.isValid() ? PictureFromEntryBytes(entry.uncompressedData()) : QImage();
  return ReadyForScreen(image.isNull() ? QImage(":/window/" + name + ".png") : std::move(image));
}

// At factor 1 the picture is the one built in, kept in the cache in the screen's format: reading
// the entry costs less than even the built-in one. At any other factor it is drawn, through the
// cache.
QImage MakeWindowPicture(const QString& name, const ArtScale& scale) {
  if (scale.factor == 1 && scale.pixelRatio == 1)
    return ReadyForScreen(CachedPicture(name, scale, [&] { return BuiltInPicture(name); }));
  return ReadyForScreen(CachedWindowPicture(name, scale));
}

// The piece set in the board's own format (TBitmap keeps 32-bit RGB), so that the board's copy
// converts nothing.
QImage PieceSetForBoard(int squareSize, double pixelRatio) {
  return CachedPieceSet(squareSize, pixelRatio).convertToFormat(QImage::Format_RGB32);
}

QImage Prefetched(const QString& key) {
  return current ? current->Take(key) : QImage();
}
}  // namespace

TPicturePrefetch::TPicturePrefetch(std::vector<std::pair<QString, Make>> pictures, int threads)
    : entries_(pictures.size()) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    entries_[i].Key = std::move(pictures[i].first);
    entries_[i].Picture = std::move(pictures[i].second);
    entries_[i].Image = entries_[i].Made.get_future();
  }
  for (int i = 0; i < std::max(threads, 1); ++i)
    workers_.emplace_back([this] {
      for (std::size_t at = next_++; at < entries_.size(); at = next_++)
        entries_[at].Made.set_value(entries_[at].Picture());
    });
  current = this;
}

TPicturePrefetch::~TPicturePrefetch() {
  if (current == this) current = nullptr;
  for (std::thread& worker : workers_) worker.join();
}

QImage TPicturePrefetch::Take(const QString& key) {
  for (TEntry& entry : entries_)
    if (entry.Key == key && entry.Image.valid()) return entry.Image.get();
  return {};
}

std::unique_ptr<TPicturePrefetch> PrefetchFirstFrame(const ArtScale& scale) {
  std::vector<std::pair<QString, TPicturePrefetch::Make>> pictures;
  // First the fonts: the move list measures its lettering early in the window's building, and
  // the font database, read once for all threads, is then ready for it.
  pictures.emplace_back(QString(), [] {
    QFontMetrics(QFont()).height();
    return QImage();
  });
  // The board is laid out first; at factor 1 on a screen that does not scale it has its own
  // set.
  const bool builtInSet = scale.factor == 1 && scale.pixelRatio == 1;
  if (!builtInSet) {
    const int square = SquareSize(scale.factor);
    const double ratio = scale.pixelRatio;
    pictures.emplace_back(PieceSetKey(square, ratio),
                          [square, ratio] { return PieceSetForBoard(square, ratio); });
  }
  for (const char* name : {"frame-white-at-bottom", "background", "sound-off", "level-marker",
                           "show-boardlines", "two-players", "new-game-panel", "level-tick"}) {
    pictures.emplace_back(PictureKey(name, scale),
                          [name, scale] { return MakeWindowPicture(name, scale); });
  }
  pictures.emplace_back(PictureKey("icon", {}), [] { return MakeWindowPicture("icon", {}); });
  // Reading the entries is light work for one thread, which leaves the other core to the GUI
  // thread; drawing them at a factor not seen before (a first start) is shared by two.
  const bool drawn = !builtInSet && !QFileInfo::exists(ArtCacheEntry("background", scale));
  return std::make_unique<TPicturePrefetch>(std::move(pictures), drawn ? 2 : 1);
}

QPixmap WindowPicture(const QString& name, const ArtScale& scale) {
  QImage image = Prefetched(PictureKey(name, scale));
  if (image.isNull()) image = MakeWindowPicture(name, scale);
  return QPixmap::fromImage(std::move(image));
}

QImage BoardPieceSet(int squareSize, double pixelRatio) {
  QImage image = Prefetched(PieceSetKey(squareSize, pixelRatio));
  return image.isNull() ? PieceSetForBoard(squareSize, pixelRatio) : image;
}
