// The canvas and the image list, drawn into a small white surface and read back pixel by pixel.
#include <set>
#include <utility>

#include <QImage>

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/image_list.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Each test draws through canvas_ into a 16 x 16 white surface and compares what PixelsOf reads
// back with a set of coordinates. The canvas holds a pointer to surface_, so surface_ is declared
// first and outlives it.
class CanvasTest : public testing::Test {
 protected:
  CanvasTest() : surface_(16, 16, QImage::Format_ARGB32_Premultiplied) {
    surface_.fill(Qt::white);
    canvas_.SetSurface(&surface_);
  }

  // Every pixel of the given colour, after the canvas has finished drawing.
  Pixels PixelsOf(QRgb color) {
    // Tests go on drawing after this call without setting the surface again, so End closes one
    // round of drawing, not the canvas's use.
    canvas_.End();
    // The match is exact, alpha included, so a blended edge pixel counts for neither colour.
    Pixels found;
    for (int y = 0; y < surface_.height(); ++y)
      for (int x = 0; x < surface_.width(); ++x)
        if (surface_.pixel(x, y) == color) found.insert({x, y});
    return found;
  }

  QImage surface_;
  TCanvas canvas_;
};

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;

TEST_F(CanvasTest, LinesCoverTheirStartPointAndNotTheirEndPoint) {
  struct Case {
    int x0, y0, x1, y1;
    Pixels expected;
  };
  // Direction matters: 2 to 6 covers x = 2..5, while 6 to 2 covers x = 6..3. A line of no length
  // covers nothing, not even its start.
  const Case cases[] = {
      {2, 5, 6, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
      {6, 5, 2, 5, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
      {3, 1, 3, 4, {{3, 1}, {3, 2}, {3, 3}}},
      {1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
      {4, 4, 4, 4, {}},
  };
  for (const Case& c : cases) {
    surface_.fill(Qt::white);
    canvas_.MoveTo(c.x0, c.y0);
    canvas_.LineTo(c.x1, c.y1);
    EXPECT_EQ(PixelsOf(kBlack), c.expected)
        << "(" << c.x0 << "," << c.y0 << ") to (" << c.x1 << "," << c.y1 << ")";
  }
}

// Each segment leaves its end to be drawn as the start of the next, and the last one ends on the
// first one's start. That gives 4 x 15 = 60 pixels; the set drops the corners that the loop
// inserts twice.
TEST_F(CanvasTest, AClosedPolylineCoversEachCornerOnce) {
  canvas_.MoveTo(0, 0);
  canvas_.LineTo(15, 0);
  canvas_.LineTo(15, 15);
  canvas_.LineTo(0, 15);
  canvas_.LineTo(0, 0);
  Pixels ring;
  for (int i = 0; i < 16; ++i) ring.insert({{i, 0}, {i, 15}, {0, i}, {15, i}});
  EXPECT_EQ(PixelsOf(kBlack), ring);
}

TEST_F(CanvasTest, PenStylesOfOnePixelPens) {
  canvas_.Pen.Style = TPenStyle::Dash;  // 18 on, 6 off
  surface_ = QImage(40, 1, QImage::Format_ARGB32_Premultiplied);
  surface_.fill(Qt::white);
  // The image behind the pointer has just been replaced by one of another size, so the canvas is
  // given it again before anything is drawn.
  canvas_.SetSurface(&surface_);
  canvas_.MoveTo(0, 0);
  canvas_.LineTo(30, 0);
  Pixels dashed;
  // The 30 pixels take one full dash (0..17), the gap (18..23) and the first 6 pixels of the next
  // dash (24..29).
  for (int x = 0; x < 30; ++x)
    if (x < 18 || x >= 24) dashed.insert({x, 0});
  EXPECT_EQ(PixelsOf(kBlack), dashed);

  canvas_.Pen.Style = TPenStyle::Clear;
  surface_.fill(Qt::white);
  canvas_.MoveTo(0, 0);
  canvas_.LineTo(30, 0);
  EXPECT_TRUE(PixelsOf(kBlack).empty());
}

TEST_F(CanvasTest, ClippingIntersectsExcludesAndIsRestored) {
  canvas_.BrushColor = 0x0000FF;  // red
  canvas_.SaveState();
  // Right and bottom edges are exclusive: the clip keeps 2..7 on both axes, 36 pixels, and the
  // exclusion takes out 4..5, leaving 32.
  canvas_.IntersectClipRect(2, 2, 8, 8);
  canvas_.ExcludeClipRect(4, 4, 6, 6);
  canvas_.FillRect(0, 0, 16, 16);
  Pixels ring;
  for (int y = 2; y < 8; ++y)
    for (int x = 2; x < 8; ++x)
      if (x < 4 || x >= 6 || y < 4 || y >= 6) ring.insert({x, y});
  EXPECT_EQ(PixelsOf(kRed), ring);
  // The changed rectangle is the clip's bounds, x, y, width and height, not the whole surface that
  // FillRect was asked to fill.
  EXPECT_EQ(canvas_.TakeChangedRect(), QRect(2, 2, 6, 6));

  canvas_.RestoreState();
  // These two pixels, (10,10) and (11,10), lie outside the old clip, so they appear only if
  // RestoreState has lifted it.
  canvas_.FillRect(10, 10, 12, 11);
  EXPECT_EQ(PixelsOf(kRed).size(), ring.size() + 2);
}

// PixelsOf ends the drawing in round 0, so round 1 shows that a clip still takes hold when drawing
// begins again. The pixel at (10,10) shows that each restore lifts it.
TEST_F(CanvasTest, ClippingHoldsOnEveryRoundOfDrawing) {
  for (int round = 0; round < 2; ++round) {
    surface_.fill(Qt::white);
    canvas_.SaveState();
    canvas_.IntersectClipRect(2, 2, 4, 4);
    canvas_.BrushColor = 0x0000FF;
    canvas_.FillRect(0, 0, 16, 16);
    canvas_.RestoreState();
    canvas_.FillRect(10, 10, 11, 11);
    EXPECT_EQ(PixelsOf(kRed), (Pixels{{2, 2}, {3, 2}, {2, 3}, {3, 3}, {10, 10}})) << round;
  }
}

// The outcome separates the two kinds of state: a restored pen would draw black, and a clip left
// in place, which excludes the whole surface, would let nothing through.
TEST_F(CanvasTest, DrawingToolsOutliveARestore) {
  canvas_.SaveState();
  canvas_.Pen.Color = 0x0000FF;
  canvas_.ExcludeClipRect(0, 0, 16, 16);
  canvas_.RestoreState();
  canvas_.MoveTo(0, 3);
  canvas_.LineTo(3, 3);
  EXPECT_EQ(PixelsOf(kRed), (Pixels{{0, 3}, {1, 3}, {2, 3}}));
}

TEST_F(CanvasTest, TextBackgroundIsFilledOnlyWhenOpaque) {
  canvas_.Font.Size = 9;
  canvas_.Font.Color = clBlack;
  canvas_.BrushColor = 0x0000FF;
  canvas_.SetBkMode(TBkMode::Transparent);
  canvas_.TextOut(2, 2, "8");
  EXPECT_TRUE(PixelsOf(kRed).empty());
  // The glyph's shape depends on the font, so the test asks only that some pixel is no longer
  // white.
  EXPECT_LT(PixelsOf(0xFFFFFFFF).size(), 16u * 16u) << "the glyph shows";

  canvas_.SetBkMode(TBkMode::Opaque);
  canvas_.TextOut(2, 2, "8");
  // The corner of the text's background is enough here, as its full extent also depends on the
  // font.
  EXPECT_TRUE(PixelsOf(kRed).count({2, 2}));
}

TEST_F(CanvasTest, ImageListDrawsOnlyTheOpaquePartOfTheMask) {
  QImage piece(4, 4, QImage::Format_RGB32);
  piece.fill(Qt::red);
  QImage mask(4, 4, QImage::Format_RGB32);
  mask.fill(Qt::white);
  // Only pure white in the mask is transparent. Drawn at (5,5), the mask's (1,1), (2,1) and (3,3)
  // land on (6,6), (7,6) and (8,8).
  mask.setPixel(1, 1, qRgb(0, 0, 0));
  mask.setPixel(2, 1, qRgb(254, 255, 255));  // nearly white is opaque
  mask.setPixel(3, 3, qRgb(128, 128, 128));
  TImageList list(4, 4);
  EXPECT_EQ(list.Add(TBitmap(piece), TBitmap(mask)), 0);

  list.Draw(canvas_, 5, 5, 0);
  EXPECT_EQ(PixelsOf(kRed), (Pixels{{6, 6}, {7, 6}, {8, 8}}));
  // The list holds one picture, so -1 and 1 lie just outside its range on either side; both draw
  // nothing and the count stays at 3.
  for (int index : {-1, 1}) list.Draw(canvas_, 0, 0, index);
  EXPECT_EQ(PixelsOf(kRed).size(), 3u);
}

TEST_F(CanvasTest, BitmapsAreOpaqueCopiesOfTheirSource) {
  QImage translucent(2, 1, QImage::Format_ARGB32);
  // This format is not premultiplied, so the red survives under an alpha of 0. The bitmap drops
  // the alpha, and both pixels come out solid red.
  translucent.setPixel(0, 0, qRgba(255, 0, 0, 0));
  translucent.setPixel(1, 0, qRgba(255, 0, 0, 255));
  const TBitmap bitmap(translucent);
  canvas_.Draw(3, 3, bitmap);
  EXPECT_EQ(PixelsOf(kRed), (Pixels{{3, 3}, {4, 3}}));

  TBitmap copy;
  copy.Assign(&bitmap);
  EXPECT_EQ(copy.Width(), 2);
  copy.Assign(nullptr);
  EXPECT_TRUE(copy.Empty());
}

// On a surface of ratio 2 the canvas draws in logical pixels: a logical pixel is 2 x 2 of the
// surface's, and an image of ratio 2 lands pixel for pixel, also from between two logical pixels.
TEST(CanvasAtPixelRatio2, DrawsLogicalPixelsAndSharpImagesOneForOne) {
  QImage surface(16, 16, QImage::Format_ARGB32_Premultiplied);
  surface.setDevicePixelRatio(2);
  surface.fill(Qt::white);
  TCanvas canvas;
  canvas.SetSurface(&surface);
  EXPECT_EQ(canvas.ClipRect(), QRect(0, 0, 8, 8));
  canvas.BrushColor = clBlack;
  canvas.FillRect(1, 1, 2, 2);
  QImage sharp(3, 3, QImage::Format_ARGB32_Premultiplied);
  sharp.fill(Qt::red);
  sharp.setPixel(1, 1, qRgb(0, 0, 255));
  sharp.setDevicePixelRatio(2);
  // Logical 4.5 is surface pixel 9, so the 3 x 3 image covers 9..11 and its blue centre falls on
  // (10,10).
  canvas.DrawImage(QPointF(4.5, 4.5), sharp);
  // The changed rectangle is in logical pixels: it runs from the fill's 1 to the image's end at
  // 4.5 + 1.5 = 6, hence a size of 5.
  EXPECT_EQ(canvas.TakeChangedRect(), QRect(1, 1, 5, 5));
  canvas.End();
  Pixels black, red, blue;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const QRgb pixel = surface.pixel(x, y);
      if (pixel == kBlack) black.insert({x, y});
      if (pixel == kRed) red.insert({x, y});
      if (pixel == 0xFF0000FF) blue.insert({x, y});
    }
  }
  EXPECT_EQ(black, (Pixels{{2, 2}, {3, 2}, {2, 3}, {3, 3}}));
  EXPECT_EQ(blue, (Pixels{{10, 10}}));
  EXPECT_EQ(red.size(), 8u);
  EXPECT_TRUE(red.count({9, 9}) && red.count({11, 11}));
}

// The pictures of a screen that scales keep their ratio through bitmaps and image lists.
TEST(CanvasAtPixelRatio2, BitmapsAndImageListsKeepThePicturesRatio) {
  QImage set(8, 4, QImage::Format_ARGB32);
  set.fill(Qt::black);
  set.setDevicePixelRatio(2);
  const TBitmap bitmap(set);
  EXPECT_EQ(bitmap.Image().devicePixelRatio(), 2);
  // Width counts the image's own pixels, not the 4 logical ones, and Cell cuts in the same unit.
  EXPECT_EQ(bitmap.Width(), 8);
  const TBitmap cell = bitmap.Cell(0, 0, 4, 4);
  EXPECT_EQ(cell.Image().devicePixelRatio(), 2);
  TImageList list(4, 4);
  list.Add(cell, cell);
  EXPECT_EQ(list.Image(0).devicePixelRatio(), 2);
  EXPECT_EQ(list.Image(0).size(), QSize(4, 4));
}

}  // namespace
