// The window's pictures made ahead on a thread of their own: in the order given, each handed out
// once, in the formats the screen's pixmaps take; the window's pictures and piece set are the same
// pixels whether they come from the prefetch or are made on the spot, at factor 1 and at another;
// a prefetch ended with pictures untaken, or still at work, waits for its threads to finish them.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QStandardPaths>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "app/picture_prefetch.h"
#include "art/art_cache.h"

namespace {
QImage Pixels(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Opaque() {
  QImage image(4, 3, QImage::Format_RGB888);
  image.fill(Qt::red);
  return image;
}

QImage Translucent() {
  QImage image(4, 3, QImage::Format_ARGB32);
  image.fill(QColor(0, 0, 255, 128));
  return image;
}
}  // namespace

// The window's resources live in a static library; naming them keeps them in the program.
static void RegisterPictures() {
  Q_INIT_RESOURCE(window);
}

TEST(PicturePrefetch, HandsOutEachPictureOnceWithOneThreadOrMore) {
  for (const int threads : {1, 2, 3}) {
    SCOPED_TRACE(threads);
    TPicturePrefetch prefetch({{"opaque", Opaque}, {"translucent", Translucent}, {"again", Opaque}},
                              threads);
    EXPECT_EQ(prefetch.Take("translucent"), Translucent()) << "taken out of order";
    EXPECT_EQ(prefetch.Take("opaque"), Opaque());
    EXPECT_EQ(prefetch.Take("again"), Opaque());
    EXPECT_TRUE(prefetch.Take("opaque").isNull()) << "a picture is handed out once";
    EXPECT_TRUE(prefetch.Take("other").isNull()) << "a picture not asked for";
  }
}

// Ended with nothing taken while its threads are at work: the end waits for them, so no thread
// goes on making a picture into what the prefetch owned, and the pictures not yet begun are
// made too before it returns.
TEST(PicturePrefetch, EndsOnlyOnceItsThreadsHaveMadeEveryPicture) {
  for (const int threads : {1, 2}) {
    SCOPED_TRACE(threads);
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    int made = 0;
    bool ending = false;
    // Each picture is held in the making until the prefetch is being ended.
    const auto held = [&] {
      std::unique_lock lock(mutex);
      ++started;
      changed.notify_all();
      changed.wait(lock, [&] { return ending; });
      ++made;
      return Opaque();
    };
    auto prefetch = std::make_unique<TPicturePrefetch>(
        std::vector<std::pair<QString, TPicturePrefetch::Make>>{
            {"a", held}, {"b", held}, {"c", held}},
        threads);
    bool atWork = false;
    {
      std::unique_lock lock(mutex);
      atWork = changed.wait_for(lock, std::chrono::minutes(1), [&] { return started == threads; });
      ending = true;
      changed.notify_all();
    }
    prefetch.reset();
    EXPECT_TRUE(atWork) << "each thread begins a picture";
    const std::lock_guard lock(mutex);
    EXPECT_EQ(made, 3);
  }
}

TEST(PicturePrefetch, TheWindowsPicturesAreTheSameMadeAheadOrOnTheSpot) {
  RegisterPictures();
  for (const ArtScale scale : {ArtScale{1, 1}, ArtScale{1.5, 1}}) {
    SCOPED_TRACE(scale.factor);
    const QImage expected = Pixels(scale.factor == 1 ? QImage(":/window/background.png")
                                                     : CachedWindowPicture("background", scale));
    ASSERT_FALSE(expected.isNull());
    const QImage pieces =
        CachedPieceSet(SquareSize(scale.factor)).convertToFormat(QImage::Format_RGB32);
    {
      const auto prefetch = PrefetchFirstFrame(scale);
      const QPixmap ahead = WindowPicture("background", scale);
      EXPECT_EQ(Pixels(ahead.toImage()), expected);
      EXPECT_EQ(ahead.toImage().format(), QImage::Format_RGB32) << "ready for the screen";
      EXPECT_EQ(Pixels(WindowPicture("background", scale).toImage()), expected);  // on the spot
      EXPECT_FALSE(WindowPicture("frame-black-at-bottom", scale).isNull()) << "never ahead";
      EXPECT_EQ(BoardPieceSet(SquareSize(scale.factor)), pieces);
    }
    EXPECT_EQ(Pixels(WindowPicture("background", scale).toImage()), expected) << "no prefetch";
  }
}

// At factor 1 the window's pictures come from the entries the build makes and embeds: each holds
// the committed PNG's pixels, opaque or translucent as the PNG is, on a first start (an empty
// cache) and on the next (read from the cache).
TEST(PicturePrefetch, TheBuiltInPicturesAreTheCommittedOnes) {
  RegisterPictures();
  QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/art")
      .removeRecursively();
  const QStringList pngs = QDir(":/window").entryList();
  ASSERT_FALSE(pngs.isEmpty());
  for (const QString& png : pngs) {
    const QString name = png.chopped(4);
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(QResource(":/window-pixels/" + name + ".pixels").isValid()) << "embedded";
    const QImage committed(":/window/" + name + ".png");
    ASSERT_FALSE(committed.isNull());
    for (const char* start : {"first", "next"}) {
      SCOPED_TRACE(start);
      const QImage shown = WindowPicture(name, {}).toImage();
      EXPECT_EQ(shown.hasAlphaChannel(), committed.hasAlphaChannel());
      EXPECT_EQ(Pixels(shown), Pixels(committed));
    }
  }
}
