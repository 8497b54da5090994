// The drawing library at a scale: a picture drawn at factor 2 and reduced 2:1 looks like the one
// drawn at factor 1 (so the drawing scales as a whole, with nothing misplaced or left at its
// factor-1 size), the layout's entries stay inside their scaled areas at every factor, the
// device pixel ratio draws the same pixels as the factor it multiplies, and the piece set for any
// square is a valid set drawn at that size.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>

#include "art/art_scale.h"
#include "art/board_frame.h"
#include "art/new_game_panel.h"
#include "art/piece_sheet.h"
#include "art/window_background.h"
#include "art/window_layout.h"
#include "art/window_style.h"

namespace {

// The factors the window may choose: 1 to 4 in steps of 0.25.
std::vector<double> AllFactors() {
  std::vector<double> factors;
  for (int quarter = 4; quarter <= 16; ++quarter) factors.push_back(quarter / 4.0);
  return factors;
}

// Each 2 x 2 block of pixels averaged into one: the smooth reduction of a picture drawn at twice
// the size.
QImage Halved(const QImage& image) {
  const QImage source = image.convertToFormat(QImage::Format_RGB32);
  QImage half(source.width() / 2, source.height() / 2, QImage::Format_RGB32);
  for (int y = 0; y < half.height(); ++y) {
    for (int x = 0; x < half.width(); ++x) {
      int r = 0, g = 0, b = 0;
      for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        const QRgb p = source.pixel(2 * x + d.x(), 2 * y + d.y());
        r += qRed(p), g += qGreen(p), b += qBlue(p);
      }
      half.setPixel(x, y, qRgb((r + 2) / 4, (g + 2) / 4, (b + 2) / 4));
    }
  }
  return half;
}

// How far apart two pictures of one size are: the mean difference per pixel and channel (0 to
// 255) over the whole picture, and over its worst tile of kTile x kTile pixels (about a word of
// the menu), where a misplaced element shows even when the whole picture's mean hides it.
constexpr int kTile = 32;
struct Difference {
  double mean = 0;
  double worstTile = 0;
  QPoint worstAt;
};

Difference Compare(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  Difference difference;
  double total = 0;
  for (int top = 0; top < x.height(); top += kTile) {
    for (int left = 0; left < x.width(); left += kTile) {
      double tile = 0;
      int pixels = 0;
      for (int row = top; row < std::min(top + kTile, x.height()); ++row) {
        for (int column = left; column < std::min(left + kTile, x.width()); ++column) {
          const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
          tile += (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q))) /
                  3.0;
          ++pixels;
        }
      }
      total += tile;
      if (tile / pixels > difference.worstTile) {
        difference.worstTile = tile / pixels;
        difference.worstAt = QPoint(left, top);
      }
    }
  }
  difference.mean = total / (double(x.width()) * x.height());
  return difference;
}

// The piece set as the board shows it: every piece through its mask on a mid-grey square, in the
// sheet's layout (the mask rows left grey).
QImage PiecesOnGrey(const QImage& sheet) {
  QImage shown(sheet.size(), QImage::Format_RGB32);
  shown.fill(QColor(128, 128, 128));
  for (int column = 0; column < kSheetColumns; ++column) {
    for (const int row : {0, 2}) {
      const int cell = sheet.height() / 4;
      DrawMaskedPiece(shown, sheet, column, row, QPoint(column * cell, row * cell));
    }
  }
  return shown;
}

// Each picture with how far its factor-2 drawing, halved, may stray from its factor-1 drawing.
// Lettering is hinted for its pixel size, so 22-pixel letters halved are not the 11-pixel ones:
// their edges move by under a pixel, which on a tile full of words makes a difference of about 30
// and over the background 1 on average; pieces and the frame's lines differ less. Drawing the
// whole factor-1 picture one pixel off gives about 3 times these means and 2 to 8 times these
// tiles (60 on the background's words, 110 on the panel's), and an element left at its factor-1
// size or place differs at least as much; the tolerances lie between.
struct Picture {
  const char* name;
  std::function<QImage(const ArtScale&)> render;
  double meanTolerance;
  double tileTolerance;
};

const Picture kScaledPictures[] = {
    {"background", [](const ArtScale& s) { return RenderWindowBackground(s); }, 1.5, 40},
    {"frame", [](const ArtScale& s) { return RenderBoardFrame(true, s); }, 1, 10},
    {"new-game panel", [](const ArtScale& s) { return RenderNewGamePanel(s); }, 5, 40},
    {"piece set",
     [](const ArtScale& s) { return PiecesOnGrey(RenderPieceSetForSquare(SquareSize(s.factor))); },
     2.5, 15},
};

TEST(ArtAtFactorTwo, ReducedByHalfMatchesFactorOne) {
  for (const Picture& picture : kScaledPictures) {
    const QImage one = picture.render({1, 1});
    const QImage two = picture.render({2, 1});
    ASSERT_EQ(two.size(), one.size() * 2) << picture.name;
    const Difference difference = Compare(Halved(two), one);
    EXPECT_LE(difference.mean, picture.meanTolerance) << picture.name;
    EXPECT_LE(difference.worstTile, picture.tileTolerance)
        << picture.name << ", tile at " << difference.worstAt.x() << "," << difference.worstAt.y();
  }
}

// A screen's pixel ratio multiplies the factor: the same pixels, marked for the ratio, so the
// picture's logical size is the size shown.
TEST(ArtAtPixelRatio, DrawsThePixelsOfTheFactorTimesTheRatio) {
  const QImage retina = RenderNewGamePanel({1.5, 2});
  const QImage plain = RenderNewGamePanel({3, 1});
  EXPECT_EQ(retina.devicePixelRatio(), 2);
  EXPECT_EQ(retina.size(), ScaledSize(QSize(355, 204), 3));
  EXPECT_EQ(Compare(retina, plain).worstTile, 0);
  const QImage pieces = RenderPieceSetForSquare(SquareSize(1.5), 2);
  EXPECT_EQ(pieces.devicePixelRatio(), 2);
  EXPECT_EQ(pieces.height() / 4, PieceCellForSquare(2 * SquareSize(1.5)));
}

// The ink in a region of a picture, or an empty rect: ink is any pixel not of the ground colour,
// outside the areas given (a neighbouring entry's area may meet this one's ring).
QRect InkIn(const QImage& image, const QRect& region, const std::vector<QRect>& apart = {}) {
  QRect ink;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) {
      const bool elsewhere =
          std::any_of(apart.begin(), apart.end(), [&](const QRect& r) { return r.contains(x, y); });
      if (elsewhere) continue;
      if ((image.pixel(x, y) & 0xffffff) != (kNavy.rgb() & 0xffffff)) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// The window places its active areas at ScaledRect of the design's; at every factor each entry's
// word is drawn inside its area, with no ink on the ring just outside it (but for the parts of the
// ring inside a neighbour's area, which are the neighbour's).
TEST(ArtAtEveryFactor, EveryEntryLiesInsideItsScaledArea) {
  for (const double factor : AllFactors()) {
    const QImage background = RenderWindowBackground({factor, 1});
    ASSERT_EQ(background.size(), ScaledSize(kPanelSize, factor));
    std::vector<PanelEntry> entries(kLeftColumnEntries.begin(), kLeftColumnEntries.end());
    entries.insert(entries.end(), kHistoryEntries.begin(), kHistoryEntries.end());
    std::vector<QRect> areas;
    for (const PanelEntry& entry : entries) areas.push_back(ScaledRect(entry.area, factor));
    for (const PanelEntry& entry : entries) {
      const QRect area = ScaledRect(entry.area, factor);
      EXPECT_FALSE(InkIn(background, area).isEmpty()) << entry.text << " at " << factor;
      const QRect ring = area.adjusted(-1, -1, 1, 1);
      for (const QRect& side : {QRect(ring.left(), ring.top(), 1, ring.height()),
                                QRect(ring.right(), ring.top(), 1, ring.height()),
                                QRect(ring.left(), ring.top(), ring.width(), 1),
                                QRect(ring.left(), ring.bottom(), ring.width(), 1)}) {
        EXPECT_TRUE(InkIn(background, side, areas).isEmpty())
            << entry.text << " crosses its area's edge at factor " << factor;
      }
    }
  }
}

// The frame at every factor holds eight whole squares of floor(54 x factor) where the window puts
// the board, and its coordinates sit in the margins, none on the board.
TEST(ArtAtEveryFactor, FrameHoldsEightWholeSquares) {
  for (const double factor : AllFactors()) {
    const QImage frame = RenderBoardFrame(true, {factor, 1});
    const QRect board = BoardInFrame({factor, 1});
    EXPECT_EQ(board, QRect(ScaledLength(41, factor), ScaledLength(39, factor),
                           8 * SquareSize(factor), 8 * SquareSize(factor)));
    ASSERT_EQ(frame.size(), BoardFrameSize({factor, 1})) << factor;
    EXPECT_LE(std::abs(frame.width() - ScaledLength(512, factor)), 4) << factor;
    EXPECT_TRUE(frame.rect().contains(board.adjusted(-5, -5, 5, 5))) << factor;
    const QRgb dark = kDarkSquare.rgb() & 0xffffff;
    for (const QPoint corner :
         {board.topLeft(), board.topRight(), board.bottomLeft(), board.bottomRight()}) {
      EXPECT_EQ(frame.pixel(corner) & 0xffffff, dark) << factor;
    }
    for (const QPoint outside :
         {board.topLeft() - QPoint(1, 1), board.bottomRight() + QPoint(1, 1)}) {
      EXPECT_NE(frame.pixel(outside) & 0xffffff, dark) << factor;
    }
  }
}

// The piece set for a square: 54 gives the built-in set, pixel for pixel; any other square a set
// drawn at its own size that the board control accepts (2 x width = 3 x height), with clean
// black-on-white masks that keep the cells' edges clear.
TEST(PieceSetForSquare, IsTheBuiltInSetAt54AndAValidSetAtAnySize) {
  EXPECT_EQ(PieceCellForSquare(54), 40);
  EXPECT_EQ(PieceCellForSquare(94), 70);
  EXPECT_EQ(PieceCellForSquare(1), 1);
  EXPECT_EQ(RenderPieceSetForSquare(54), RenderPieceSheet());
  for (const int square : {SquareSize(1.25), SquareSize(1.75), SquareSize(3.5)}) {
    const QImage set = RenderPieceSetForSquare(square);
    const int cell = PieceCellForSquare(square);
    ASSERT_EQ(set.size(), QSize(6 * cell, 4 * cell)) << square;
    EXPECT_EQ(2 * set.width(), 3 * set.height());
    for (const int row : {1, 3}) {
      for (int column = 0; column < kSheetColumns; ++column) {
        int opaque = 0;
        for (int y = 0; y < cell; ++y) {
          for (int x = 0; x < cell; ++x) {
            const QRgb rgb = set.pixel(column * cell + x, row * cell + y) & 0xffffff;
            ASSERT_TRUE(rgb == 0xffffff || rgb == 0) << square;
            if (x == 0 || y == 0 || x == cell - 1 || y == cell - 1) {
              ASSERT_EQ(rgb, 0xffffffu) << square << " column " << column;
            }
            opaque += rgb == 0;
          }
        }
        EXPECT_GT(opaque, cell * cell / 8) << square << " column " << column;
      }
    }
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  // Nothing a run keeps may reach the next: the user's folders are fresh for every run.
  QTemporaryDir home;
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
    qputenv(variable, (home.path() + "/" + variable).toUtf8());
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
