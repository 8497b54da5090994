// The committed built-in piece set, read through ":/SETQUADEN40" as the board control reads it:
// its file format, its layout, clean masks with a pure outline ring, and agreement with what the
// generator draws now. Also the generator's BMP writer on an image with padded rows, and the
// platform's own BMP reader against Qt's.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include "art/piece_palette.h"
#include "art/piece_sheet.h"
#include "platform/bitmap.h"
#include "tools/bmp_file.h"

namespace {

constexpr int kCell = 40;

QImage BuiltInSet() {
  return QImage(":/SETQUADEN40");
}

std::uint32_t U32At(const QByteArray& bytes, int offset) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | std::uint8_t(bytes[offset + i]);
  return value;
}

bool IsWhite(QRgb rgb) {
  return (rgb & 0xffffff) == 0xffffff;
}

TEST(BmpFile, RoundTripsAnIndexedImageWithPaddedRows) {
  // Five pixels wide, so every stored row carries three bytes of padding.
  QImage image(5, 3, QImage::Format_Indexed8);
  image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(10, 20, 30)});
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) image.setPixel(x, y, (x + 2 * y) % 3);
  }
  const QByteArray bytes = EncodeIndexedBmp(image);
  ASSERT_EQ(bytes.size(), 14 + 40 + 256 * 4 + 3 * 8);
  EXPECT_EQ(U32At(bytes, 10), 14u + 40 + 256 * 4);
  // Bottom-up: the image's top row is the last stored row.
  EXPECT_EQ(bytes.mid(bytes.size() - 8, 8), QByteArray("\x00\x01\x02\x00\x01\x00\x00\x00", 8));

  QImage back;
  ASSERT_TRUE(back.loadFromData(bytes, "BMP"));
  ASSERT_EQ(back.format(), QImage::Format_Indexed8);
  ASSERT_EQ(back.size(), image.size());
  ASSERT_EQ(back.colorCount(), 256);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(back.color(i), image.color(i)) << "entry " << i;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(back.pixelIndex(x, y), image.pixelIndex(x, y));
  }
}

TEST(BmpFile, EncodesNothingForImagesThatAreNotIndexed) {
  EXPECT_TRUE(EncodeIndexedBmp(QImage()).isEmpty());
  EXPECT_TRUE(EncodeIndexedBmp(QImage(4, 4, QImage::Format_RGB32)).isEmpty());
}
// The bitmap reads the BMPs it knows itself (ReadUncompressedBmp) and hands the rest to Qt;
// either way the pixels are the ones Qt's reader gives. The 24-bit rows of a 7-pixel image and the
// 8-bit rows of a 5-pixel one are padded; a top-down file lists its top row first.
TEST(BmpFile, TheBitmapReadsWhatQtsReaderReads) {
  QFile builtIn(":/SETQUADEN40");
  ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly));
  const QByteArray builtInSet = builtIn.readAll();

  QImage indexed(5, 3, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(10, 20, 30)});
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) indexed.setPixel(x, y, (x + 2 * y) % 3);

  QImage colour(7, 5, QImage::Format_RGB32);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) colour.setPixel(x, y, qRgb(30 * x, 50 * y, 7 * x * y));
  const auto encoded = [](const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
  };
  const QByteArray bottomUp = encoded(colour, "BMP");
  ASSERT_EQ(U32At(bottomUp, 28) & 0xffff, 24u);
  QByteArray topDown = bottomUp;
  const int stride = 24, pixelsAt = int(U32At(bottomUp, 10));
  const qint32 negative = -5;
  topDown.replace(22, 4, reinterpret_cast<const char*>(&negative), 4);
  for (int row = 0; row < 5; ++row)
    topDown.replace(pixelsAt + row * stride, stride,
                    bottomUp.mid(pixelsAt + (4 - row) * stride, stride));

  const std::pair<const char*, QByteArray> files[] = {
      {"the built-in set", builtInSet},  {"8 bits, padded rows", EncodeIndexedBmp(indexed)},
      {"24 bits, bottom up", bottomUp},  {"24 bits, top down", topDown},
      {"a PNG", encoded(colour, "PNG")},
  };
  for (const auto& [name, bytes] : files) {
    const QImage expected = TBitmap(QImage::fromData(bytes)).Image();
    ASSERT_FALSE(expected.isNull()) << name;
    EXPECT_EQ(ReadUncompressedBmp(bytes).isNull(), bytes.startsWith("\x89PNG")) << name;
    TBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadFromData(bytes)) << name;
    EXPECT_EQ(bitmap.Image(), expected) << name;
  }
  EXPECT_EQ(TBitmap(QImage::fromData(topDown)).Image(), TBitmap(colour).Image());
  // A file cut short is never read past its end; Qt's reader gives what it can of it (rows it
  // did not find are left as they were allocated, so only the size is compared).
  const QByteArray half = builtInSet.left(builtInSet.size() / 2);
  EXPECT_TRUE(ReadUncompressedBmp(half).isNull());
  TBitmap bitmap;
  bitmap.LoadFromData(half);
  EXPECT_EQ(bitmap.Image().size(), QImage::fromData(half).size());
}

TEST(BuiltInPieceSet, IsAnUncompressed8BitBitmapWith256Colours) {
  QFile file(":/SETQUADEN40");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  ASSERT_GE(bytes.size(), 54);
  EXPECT_EQ(bytes.left(2), "BM");
  EXPECT_EQ(U32At(bytes, 18), 240u);         // width
  EXPECT_EQ(U32At(bytes, 22), 160u);         // height
  EXPECT_EQ(U32At(bytes, 28) & 0xffff, 8u);  // bits per pixel
  EXPECT_EQ(U32At(bytes, 30), 0u);           // BI_RGB
  EXPECT_EQ(U32At(bytes, 46), 256u);         // palette entries

  const QImage set = BuiltInSet();
  EXPECT_EQ(set.size(), QSize(240, 160));
  EXPECT_EQ(set.format(), QImage::Format_Indexed8);
}

// Every mask cell is black on pure white, holds a piece, and leaves the cell's edge clear so that
// a piece never touches the squares around it.
TEST(BuiltInPieceSet, MasksAreBlackOnWhiteWithAClearBorder) {
  const QImage set = BuiltInSet();
  ASSERT_EQ(set.size(), QSize(240, 160));
  for (const int row : {1, 3}) {
    for (int column = 0; column < 6; ++column) {
      int opaque = 0;
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
          const QRgb rgb = set.pixel(column * kCell + x, row * kCell + y);
          ASSERT_TRUE(IsWhite(rgb) || (rgb & 0xffffff) == 0)
              << "row " << row << " column " << column;
          const bool border = x == 0 || y == 0 || x == kCell - 1 || y == kCell - 1;
          if (border) {
            EXPECT_TRUE(IsWhite(rgb)) << "row " << row << " column " << column;
          }
          opaque += !IsWhite(rgb);
        }
      }
      EXPECT_GT(opaque, kCell * kCell / 8) << "row " << row << " column " << column;
    }
  }
}

// What shows of a piece is drawn in its side's colours only, and its outermost ring is the pure
// outline colour, so no cell tint or half-mixed pixel appears around it on any square.
TEST(BuiltInPieceSet, ShownPixelsUseTheSideColoursWithAPureOutlineRing) {
  const QImage set = BuiltInSet();
  ASSERT_EQ(set.size(), QSize(240, 160));
  for (const PieceColour colour : {PieceColour::White, PieceColour::Black}) {
    const int row = colour == PieceColour::White ? 0 : 2;
    const int firstIndex = ToneIndex(colour, 0);
    const int lastIndex = ToneIndex(colour, 255);
    const int outlineIndex = ToneIndex(colour, StyleOf(colour).outline);
    for (int column = 0; column < 6; ++column) {
      const QPoint piece(column * kCell, row * kCell);
      const QPoint mask = piece + QPoint(0, kCell);
      // Outside the cell counts as not shown.
      const auto shown = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kCell && y < kCell &&
               !IsWhite(set.pixel(mask + QPoint(x, y)));
      };
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
          if (!shown(x, y)) continue;
          const int index = set.pixelIndex(piece + QPoint(x, y));
          const auto where = testing::Message()
                             << "row " << row << " column " << column << " at " << x << "," << y;
          ASSERT_GE(index, firstIndex) << where;
          ASSERT_LE(index, lastIndex) << where;
          const bool ring =
              !shown(x - 1, y) || !shown(x + 1, y) || !shown(x, y - 1) || !shown(x, y + 1);
          if (ring) {
            EXPECT_EQ(index, outlineIndex) << where;
          }
        }
      }
    }
  }
}

// The committed bitmap is what the generator draws; a change to the drawings that was not
// regenerated and committed shows here.
TEST(BuiltInPieceSet, MatchesWhatTheGeneratorDraws) {
  const QImage set = BuiltInSet();
  const QImage drawn = RenderPieceSheet();
  ASSERT_EQ(set.size(), drawn.size());
  EXPECT_EQ(set.colorTable(), drawn.colorTable());
  for (int y = 0; y < set.height(); ++y) {
    for (int x = 0; x < set.width(); ++x) {
      ASSERT_EQ(set.pixelIndex(x, y), drawn.pixelIndex(x, y)) << x << "," << y;
    }
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
