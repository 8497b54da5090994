// Which piece sets the board control accepts, and how it cuts and indexes their images.
#include <gtest/gtest.h>

#include "board/chessbrd.h"
#include "tests/ui_fixture.h"

namespace {

// Counts the full repaints of a board (each fires OnPaint once).
struct PaintCounter {
  // The handler holds this counter's address and takes the place of any OnPaint handler set
  // before; repaints from before it was attached are not counted.
  explicit PaintCounter(TChessBrd& board) {
    board.OnPaint = [this](ChessGame*) { ++paints; };
  }
  int paints = 0;
};

TEST(PieceSet, TheBuiltInSetIsEmbeddedAndLoadsByName) {
  TChessBrd board;
  EXPECT_EQ(board.BuiltInPieceSet().Width(), 240);
  EXPECT_EQ(board.BuiltInPieceSet().Height(), 160);
  // Six columns and four rows give 240 / 6 = 160 / 4 = 40; the twelve images are six kinds in two
  // colours, as mask rows yield no images of their own.
  EXPECT_EQ(board.PieceImageSize(), 40);
  EXPECT_EQ(board.PieceImages().Count(), 12);
  EXPECT_EQ(board.PieceImages().Width(), 40);
}

TEST(PieceSet, ImageIndexesFollowTheLetterOrder) {
  TChessBrd board;
  const std::string letters = "PNBRQKpnbrqk";
  // Capitals take 0 to 5 and small letters 6 to 11, so 'n' gives 6 + 1 = 7, matching the 6 *
  // colour + kind used for cutting below.
  for (int n = 0; n < 12; ++n) EXPECT_EQ(board.PieceImageIndex(letters[n]), n) << letters[n];
  for (char c : {' ', 'x', 'A', 'Z', '.', '\0'}) EXPECT_EQ(board.PieceImageIndex(c), -1);
}

TEST(PieceSet, CustomSetsMustHaveTheProportionsThreeToTwo) {
  struct Case {
    int width, height;
    bool accepted;
    int p;  // the image size afterwards
  };
  // 243 x 162 passes since 2 * 243 = 3 * 162 = 486, and 243 / 6 rounds down to 40; 240 x 161 fails
  // with 480 against 483. A refused set leaves the built-in size of 40.
  const Case cases[] = {
      {300, 200, true, 50},  {243, 162, true, 40},  {120, 80, true, 20},
      {300, 300, false, 40}, {240, 161, false, 40}, {0, 0, false, 40},
  };
  for (const Case& c : cases) {
    TChessBrd board;
    PaintCounter counter(board);
    // The empty case still passes a non-null pointer, so it tests refusal of an empty bitmap, not
    // the reset that nullptr asks for.
    const TBitmap set = c.width ? StandInPieceSet(c.width / 6, c.width, c.height) : TBitmap();
    board.SetCustomPieceSet(&set);
    EXPECT_EQ(board.PieceImageSize(), c.p) << c.width << " x " << c.height;
    EXPECT_EQ(board.CustomPieceSet().Width(), c.accepted ? c.width : 0);
    EXPECT_EQ(counter.paints, c.accepted ? 1 : 0) << "an accepted set repaints, a refused one not";
  }
}

TEST(PieceSet, ImagesAreCutCellByCellThroughTheirMasks) {
  TChessBrd board;
  const TBitmap set = StandInPieceSet(40, 243, 162);  // 3 columns and 2 rows to spare
  board.SetCustomPieceSet(&set);
  const QRect inside = StandInPieceRect(40);
  for (int colour = 0; colour < 2; ++colour) {
    for (int kind = 0; kind < 6; ++kind) {
      const QImage& image = board.PieceImages().Image(6 * colour + kind);
      ASSERT_EQ(image.size(), QSize(40, 40));
      // Opaque exactly where the mask is black, and there in the piece's own colour: neither
      // the cell's tint nor the spare margin ever shows.
      for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
          // Comparing the whole QRgb checks alpha too: outside the mask a pixel must be fully
          // transparent with its colour channels zero.
          const QRgb expected = inside.contains(x, y) ? PieceColor(colour, kind) : 0u;
          ASSERT_EQ(image.pixel(x, y), expected) << colour << kind << " (" << x << ", " << y << ")";
        }
      }
    }
  }
}

TEST(PieceSet, AssigningNothingReturnsToTheBuiltInSet) {
  TChessBrd board;
  // A size other than the built-in 40 makes the return visible.
  const TBitmap set = StandInPieceSet(50);
  board.SetCustomPieceSet(&set);
  ASSERT_EQ(board.PieceImageSize(), 50);
  // Attached after the custom set went in, so the single paint expected below belongs to the reset
  // alone.
  PaintCounter counter(board);
  board.SetCustomPieceSet(nullptr);
  EXPECT_TRUE(board.CustomPieceSet().Empty());
  EXPECT_EQ(board.PieceImageSize(), 40);
  EXPECT_EQ(counter.paints, 1);
}

TEST(PieceSet, HasPictureNeedsBothSides) {
  EXPECT_FALSE(TChessBrd::HasPicture(nullptr));
  const TBitmap empty;
  EXPECT_FALSE(TChessBrd::HasPicture(&empty));
  const TBitmap line(QImage(5, 0, QImage::Format_RGB32));
  EXPECT_FALSE(TChessBrd::HasPicture(&line));
  const TBitmap dot(QImage(1, 1, QImage::Format_RGB32));
  EXPECT_TRUE(TChessBrd::HasPicture(&dot));
  // Having a picture is the weaker condition: 1 x 1 has both sides but not the proportions three
  // to two.
  EXPECT_FALSE(TChessBrd::IsValidPieceSet(&dot));
}

}  // namespace
