// The window's pictures decoded ahead on a thread of their own: the pixels of the resource, in the
// formats the screen's pixmaps take, each handed out once; what the prefetch does not hold is read
// on the spot, and a prefetch ended with pictures still untaken (or still decoding) ends cleanly.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "app/picture_prefetch.h"

namespace {
const QString kBackground = QStringLiteral(":/window/background.png");  // opaque
const QString kIcon = QStringLiteral(":/window/icon.png");              // with alpha
const QString kPanel = QStringLiteral(":/window/new-game-panel.png");

QImage Pixels(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
}  // namespace

// The window's resources live in a static library; naming them keeps them in the program.
static void RegisterPictures() {
  Q_INIT_RESOURCE(window);
}

TEST(PicturePrefetch, HandsOutEachPictureOnceWithThePixelsOfItsResource) {
  RegisterPictures();
  TPicturePrefetch prefetch({kIcon, kBackground});
  const QImage icon = prefetch.Take(kIcon);
  EXPECT_EQ(icon.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(icon, QImage(kIcon).convertToFormat(QImage::Format_ARGB32_Premultiplied));
  const QImage background = prefetch.Take(kBackground);
  EXPECT_EQ(background.format(), QImage::Format_RGB32);
  EXPECT_EQ(background, QImage(kBackground).convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(prefetch.Take(kIcon).isNull()) << "a picture is handed out once";
  EXPECT_TRUE(prefetch.Take(kPanel).isNull()) << "a picture not asked for";
}

TEST(PicturePrefetch, TheWindowTakesFromItAndReadsWhatItDoesNotHold) {
  RegisterPictures();
  const QImage panel = QImage(kPanel).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ASSERT_FALSE(panel.isNull());
  {
    TPicturePrefetch prefetch({kPanel, QStringLiteral(":/window/no-such-picture.png")});
    EXPECT_EQ(Pixels(WindowPixmap(kPanel)), panel);    // prefetched
    EXPECT_EQ(Pixels(WindowPixmap(kPanel)), panel);    // taken already: read
    EXPECT_FALSE(WindowPixmap(kBackground).isNull());  // never asked for: read
    EXPECT_TRUE(WindowPixmap(QStringLiteral(":/window/no-such-picture.png")).isNull());
  }
  EXPECT_EQ(Pixels(WindowPixmap(kPanel)), panel) << "with no prefetch, read";
}

TEST(PicturePrefetch, EndsCleanlyWithPicturesUntakenOrStillDecoding) {
  RegisterPictures();
  { const TPicturePrefetch untaken({kBackground, kIcon, kPanel}); }
  TPicturePrefetch prefetch({kBackground, kIcon, kPanel});
  EXPECT_FALSE(prefetch.Take(kBackground).isNull());
}
