// The art cache: a picture is drawn once and read after, per name, factor and pixel ratio; a
// damaged entry is drawn again and replaced; an unwritable cache costs only the drawing; an
// entry's bytes, as the build embeds them, give back their picture or none.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "art/art_cache.h"
#include "art/piece_sheet.h"
#include "art/window_art.h"

namespace {

class ArtCache : public testing::Test {
 protected:
  void SetUp() override {
    root_ = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir(root_ + "/art").removeRecursively();
  }
  void TearDown() override {
    QFile::remove(root_ + "/art");
    QDir(root_ + "/art").removeRecursively();
  }

  // A small picture, and how often it has been drawn.
  QImage Cached(const ArtScale& scale) {
    return CachedPicture("marker", scale, [&] {
      ++drawn_;
      QImage image(ScaledSize(QSize(14, 9), scale.Device()), QImage::Format_RGB32);
      image.fill(QColor(10, 20, 30 + drawn_));
      return image;
    });
  }

  QString root_;
  int drawn_ = 0;
};

TEST_F(ArtCache, DrawsOncePerNameFactorAndRatioThenReads) {
  const QImage first = Cached({1.75, 1});
  EXPECT_EQ(drawn_, 1);
  EXPECT_TRUE(QFile::exists(ArtCacheEntry("marker", {1.75, 1})));
  EXPECT_TRUE(ArtCacheEntry("marker", {1.75, 1}).startsWith(root_ + "/art/" + ArtCacheVersion()));
  const QImage again = Cached({1.75, 1});
  EXPECT_EQ(drawn_, 1);
  EXPECT_EQ(again.convertToFormat(QImage::Format_RGB32), first);

  const QImage retina = Cached({1.75, 2});
  EXPECT_EQ(drawn_, 2);
  EXPECT_EQ(retina.devicePixelRatio(), 2);
  EXPECT_EQ(Cached({1.75, 2}).devicePixelRatio(), 2);
  Cached({2, 1});
  EXPECT_EQ(drawn_, 3);
}

// A crash while an entry was written leaves no entry (it is renamed into place whole); a file
// damaged afterwards (truncated, overwritten, or with a header that claims a far larger picture
// than the file holds) is not read: it is drawn again and written whole.
TEST_F(ArtCache, RedrawsAndReplacesADamagedEntry) {
  Cached({1, 1});
  const QString entry = ArtCacheEntry("marker", {1, 1});
  for (const auto& damage : {std::function<void(QFile&)>([](QFile& file) {
                               const QByteArray whole = file.readAll();
                               file.resize(0);
                               file.write(whole.left(whole.size() / 2));
                             }),
                             std::function<void(QFile&)>([](QFile& file) {
                               file.resize(0);
                               file.write("not a picture");
                             }),
                             std::function<void(QFile&)>([](QFile& file) {
                               // width, height, format kept, bytes per line: after the magic
                               const qint32 huge[] = {16384, 16384, QImage::Format_RGB32, 65536};
                               file.seek(8);
                               file.write(reinterpret_cast<const char*>(huge), sizeof huge);
                             })}) {
    {
      QFile file(entry);
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      damage(file);
    }
    const int before = drawn_;
    const QImage picture = Cached({1, 1});
    EXPECT_EQ(drawn_, before + 1);
    EXPECT_EQ(picture.size(), QSize(14, 9));
    Cached({1, 1});
    EXPECT_EQ(drawn_, before + 1);
  }
}

// A picture read from an entry reads the entry's pixels where they lie. Whatever becomes of the
// entry after (removed, or replaced by a new one renamed over it, as the cache writes), a picture
// already read keeps what it read.
TEST_F(ArtCache, APictureReadKeepsItsPixelsWhenItsEntryIsReplaced) {
  Cached({1.5, 1});
  const QString entry = ArtCacheEntry("marker", {1.5, 1});
  const QImage read = Cached({1.5, 1});
  ASSERT_EQ(drawn_, 1);
  const QColor first = read.pixelColor(0, 0);
  ASSERT_TRUE(QFile::remove(entry));
  const QImage redrawn = Cached({1.5, 1});
  ASSERT_EQ(drawn_, 2);
  ASSERT_NE(redrawn.pixelColor(0, 0), first);
  EXPECT_EQ(Cached({1.5, 1}).pixelColor(0, 0), redrawn.pixelColor(0, 0)) << "the new entry";
  EXPECT_EQ(read.pixelColor(0, 0), first);
  EXPECT_EQ(read.pixelColor(read.width() - 1, read.height() - 1), first);
}

// What an earlier version drew is never read again: its folder goes when this version's is made.
TEST_F(ArtCache, RemovesTheEntriesOfOtherVersions) {
  const QString earlier = root_ + "/art/0.9-earlier";
  ASSERT_TRUE(QDir().mkpath(earlier));
  QFile entry(earlier + "/marker@1x1.pixels");
  ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
  entry.close();
  Cached({1, 1});
  EXPECT_FALSE(QFileInfo::exists(earlier));
  EXPECT_TRUE(QFile::exists(ArtCacheEntry("marker", {1, 1})));
}

TEST_F(ArtCache, AnUnwritableCacheStillGivesThePicture) {
  // A file where the cache's folder should be: nothing can be created under it.
  QDir().mkpath(root_);
  QFile blocker(root_ + "/art");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_EQ(Cached({1.5, 1}).size(), QSize(21, 14));
  EXPECT_EQ(Cached({1.5, 1}).size(), QSize(21, 14));
  EXPECT_EQ(drawn_, 2);
}

// The real pictures come back from their entries as they were drawn: the window's in colour,
// the piece set still indexed with its palette, as the board control expects a piece set.
TEST_F(ArtCache, KeepsTheWindowPicturesAndThePieceSetExactly) {
  const ArtScale scale{1.25, 1};
  const QImage drawnPanel = RenderWindowPicture("new-game-panel", scale);
  CachedWindowPicture("new-game-panel", scale);
  EXPECT_EQ(CachedWindowPicture("new-game-panel", scale).convertToFormat(drawnPanel.format()),
            drawnPanel);

  const int square = SquareSize(1.25);
  const QImage drawnSet = RenderPieceSetForSquare(square);
  CachedPieceSet(square);
  const QImage readSet = CachedPieceSet(square);
  EXPECT_TRUE(QFile::exists(ArtCacheEntry(QString("pieces-%1").arg(square), {1, 1})));
  ASSERT_EQ(readSet.format(), QImage::Format_Indexed8);
  EXPECT_EQ(readSet.colorTable(), drawnSet.colorTable());
  EXPECT_EQ(readSet, drawnSet);
}

// An entry's bytes give back the picture, palette and all, and the picture keeps what it reads
// after the bytes it was given are gone; bytes that do not hold a whole picture give none.
TEST(ArtCacheEntryBytes, GiveBackThePictureOrNone) {
  QImage indexed(5, 3, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
  indexed.fill(1);
  indexed.setPixel(4, 2, 0);
  QImage translucent(7, 2, QImage::Format_ARGB32_Premultiplied);
  translucent.fill(QColor(0, 0, 255, 128));
  for (const QImage& picture : {indexed, translucent}) {
    QImage read;
    {
      const QByteArray bytes = PictureEntryBytes(picture);
      read = PictureFromEntryBytes(bytes);
    }
    ASSERT_EQ(read.format(), picture.format());
    EXPECT_EQ(read.colorTable(), picture.colorTable());
    EXPECT_EQ(read, picture);
  }
  const QByteArray whole = PictureEntryBytes(indexed);
  for (const QByteArray& damaged :
       {QByteArray(), whole.left(whole.size() - 1), whole + "x", QByteArray("BRVKPIX1")})
    EXPECT_TRUE(PictureFromEntryBytes(damaged).isNull()) << damaged.size();
  EXPECT_TRUE(PictureEntryBytes(QImage()).isEmpty());
}

}  // namespace
