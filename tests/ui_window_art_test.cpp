// The committed window pictures and sound effects: read as the program reads them (pictures
// through ":/window/...", sounds as files), at the sizes the window places them, agreeing with
// what the generators make now, with every painted entry inside its active area, frames whose
// coordinates follow the orientation, and sounds that start and end in silence.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "art/piece_sheet.h"
#include "art/window_art.h"
#include "art/window_layout.h"
#include "art/window_style.h"
#include "tools/sound_synth.h"

namespace {

struct PictureSize {
  const char* name;
  QSize size;
};

constexpr PictureSize kPictureSizes[] = {{"background", {800, 600}},
                                         {"new-game-panel", {355, 204}},
                                         {"frame-black-at-bottom", {512, 512}},
                                         {"frame-white-at-bottom", {512, 512}},
                                         {"level-marker", {14, 9}},
                                         {"level-tick", {22, 19}},
                                         {"two-players", {144, 65}},
                                         {"show-boardlines", {109, 13}},
                                         {"sound-off", {64, 14}},
                                         {"icon", {256, 256}}};

QImage Committed(const QString& name) {
  return QImage(":/window/" + name + ".png").convertToFormat(QImage::Format_ARGB32);
}

// The box of the ink in a region of a picture, or an empty rect: ink is any pixel not of the
// ground colour.
QRect InkIn(const QImage& image, const QRect& region, const QColor& ground = kNavy) {
  QRect ink;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) {
      if ((image.pixel(x, y) & 0xffffff) != (ground.rgb() & 0xffffff)) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

TEST(WindowPictures, HaveTheSizesTheWindowPlacesThemAt) {
  for (const PictureSize& expected : kPictureSizes) {
    const QImage picture = Committed(expected.name);
    ASSERT_FALSE(picture.isNull()) << expected.name;
    EXPECT_EQ(picture.size(), expected.size) << expected.name;
  }
}

// A drawing changed without regenerating and committing its pictures shows here. A difference
// of a step or two per channel is allowed: Qt may blend on another processor's vector unit.
TEST(WindowPictures, MatchWhatTheGeneratorDraws) {
  ASSERT_EQ(QFontInfo(Lettering(11)).family(), "Liberation Sans")
      << "the pictures are lettered in Liberation Sans (fonts-liberation2)";
  for (const WindowPicture& drawn : RenderWindowPictures()) {
    const QImage committed = Committed(drawn.name);
    const QImage now = drawn.image.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(committed.size(), now.size()) << qPrintable(drawn.name);
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < now.height(); ++y) {
      for (int x = 0; x < now.width(); ++x) {
        const QRgb a = committed.pixel(x, y), b = now.pixel(x, y);
        const int most = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                   std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        if (most > 2 && differing++ == 0) first = QPoint(x, y);
      }
    }
    EXPECT_EQ(differing, 0) << qPrintable(drawn.name) << " first differs at " << first.x() << ","
                            << first.y();
  }
}

// Each entry's word lies inside its active area: there is ink inside, and none on the ring of
// pixels just outside, so no word straddles its area's edge.
// withTopAndBottom false checks the sides only (for rows whose pictures reach past them).
void ExpectInsideArea(const QImage& picture, const PanelEntry& entry, const QColor& ground,
                      bool withTopAndBottom) {
  const QRect area = entry.area;
  EXPECT_FALSE(InkIn(picture, area, ground).isEmpty()) << entry.text;
  const QRect ring = area.adjusted(-1, -1, 1, 1);
  const auto clear = [&](const QRect& line) { return InkIn(picture, line, ground).isEmpty(); };
  EXPECT_TRUE(clear(QRect(ring.left(), area.top(), 1, area.height())))
      << entry.text << " crosses its left edge";
  EXPECT_TRUE(clear(QRect(ring.right(), area.top(), 1, area.height())))
      << entry.text << " crosses its right edge";
  if (!withTopAndBottom) return;
  EXPECT_TRUE(clear(QRect(ring.left(), ring.top(), ring.width(), 1)))
      << entry.text << " crosses its top edge";
  EXPECT_TRUE(clear(QRect(ring.left(), ring.bottom(), ring.width(), 1)))
      << entry.text << " crosses its bottom edge";
}

TEST(WindowBackground, EveryEntryLiesInsideItsArea) {
  const QImage background = Committed("background");
  for (const PanelEntry& entry : kLeftColumnEntries) {
    ExpectInsideArea(background, entry, kNavy, true);
  }
  for (const PanelEntry& entry : kHistoryEntries) ExpectInsideArea(background, entry, kNavy, true);
}

// The switch entries lie wholly under the pictures that cover them, so the other wording
// replaces them without a trace; the covers show words in the same place.
TEST(WindowBackground, SwitchCoversHideTheWholeEntry) {
  const QImage background = Committed("background");
  for (const auto& [covered, cover, name] :
       {std::tuple{kHideBoardlines, kShowBoardlines, "show-boardlines"},
        std::tuple{kSoundOn, kSoundOff, "sound-off"}}) {
    const QRect column(0, covered.area.top(), kFrameAt.x(), covered.area.height());
    const QRect ink = InkIn(background, column);
    EXPECT_TRUE(cover.area.contains(ink)) << covered.text;
    const QImage picture = Committed(name);
    const QRect coverInk = InkIn(picture, picture.rect()).translated(cover.area.topLeft());
    EXPECT_LE(std::abs(coverInk.right() - ink.right()), 1) << cover.text;
    EXPECT_LE(std::abs(coverInk.center().y() - ink.center().y()), 1) << cover.text;
  }
}

// Each level's name starts right of the marker placed for it and never runs under the marker.
TEST(WindowBackground, LevelNamesStandBesideTheirMarker) {
  const QImage background = Committed("background");
  for (const QPoint marker : kLevelMarkers) {
    EXPECT_TRUE(InkIn(background, QRect(marker, kLevelMarkerSize)).isEmpty()) << marker.y();
    const QRect row(0, marker.y(), kFrameAt.x(), kLevelMarkerSize.height());
    const QRect ink = InkIn(background, row);
    EXPECT_GE(ink.left(), marker.x() + kLevelMarkerSize.width()) << marker.y();
    EXPECT_LE(ink.left(), marker.x() + kLevelMarkerSize.width() + 3) << marker.y();
  }
}

TEST(NewGamePanel, EveryEntryLiesInsideItsArea) {
  const QImage panel = Committed("new-game-panel");
  for (const PanelEntry& entry : {kPlayWhite, kPlayBlack, kTwoPlayers, kCancel}) {
    ExpectInsideArea(panel, entry, kPanelNavy, false);
  }
  for (std::size_t i = 0; i < kLevelAreas.size(); ++i) {
    ExpectInsideArea(panel, {kLevelNames[i], kLevelAreas[i]}, kPanelNavy, false);
  }
}

// A frame's coordinate marks in one margin cell: its bright pixels, row by row, as '#' and '.'.
std::string MarkMask(const QImage& frame, const QRect& cell) {
  std::string mask;
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x)
      mask += qGray(frame.pixel(x, y)) > 150 ? '#' : '.';
    mask += '\n';
  }
  return mask;
}

// The columns of a cell's mask that hold a mark, as offsets from the cell's left edge.
std::pair<int, int> MarkColumns(const std::string& mask, int width) {
  int first = width, last = -1;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    const int x = int(i % (width + 1));
    if (mask[i] == '#') first = std::min(first, x), last = std::max(last, x);
  }
  return {first, last};
}

// Whether two marks are the same character: their masks may differ only at a few edge pixels,
// where anti-aliasing blends with the frame's shaded face; two different characters differ in
// many more.
void ExpectSameMark(const std::string& a, const std::string& b, const char* what, int i) {
  ASSERT_EQ(a.size(), b.size());
  int differing = 0;
  for (std::size_t k = 0; k < a.size(); ++k) differing += a[k] != b[k];
  EXPECT_LE(differing, 3) << what << " " << i << "\n" << a << "\n" << b;
  EXPECT_NE(a.find('#'), std::string::npos) << what << " " << i;
}

// The two frames carry the same marks in opposite orders: the letter over White's first file
// (left in the frame for White at the bottom) is over the right-hand file in the frame for Black
// at the bottom, and the digit of White's back rank (the bottom in the first) is at the top in
// the second. Each letter is centred on its file.
TEST(BoardFrames, CoordinatesFollowTheOrientation) {
  const QImage whiteBelow = Committed("frame-white-at-bottom");
  const QImage blackBelow = Committed("frame-black-at-bottom");
  const int top = kBoardInFrame.y();
  const int left = kBoardInFrame.x();
  for (int i = 0; i < 8; ++i) {
    const QRect letter(left + i * kSquare, 4, kSquare, top - 8);
    const QRect mirrored(left + (7 - i) * kSquare, 4, kSquare, top - 8);
    const std::string mask = MarkMask(whiteBelow, letter);
    ExpectSameMark(mask, MarkMask(blackBelow, mirrored), "file", i);
    const auto [first, last] = MarkColumns(mask, kSquare);
    EXPECT_LE(std::abs(first + last + 1 - kSquare), 2) << "file " << i << "\n" << mask;
    const QRect digit(4, top + i * kSquare, left - 8, kSquare);
    const QRect opposite(4, top + (7 - i) * kSquare, left - 8, kSquare);
    ExpectSameMark(MarkMask(whiteBelow, digit), MarkMask(blackBelow, opposite), "rank", i);
  }
}

// A little-endian number in a byte array.
std::uint32_t Little(const QByteArray& bytes, int offset, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | std::uint8_t(bytes[offset + i]);
  return value;
}

// The wave files the program plays by name: 16-bit PCM mono, what the generator makes now
// (within one step, for another processor's rounding), silent at both ends, peaking between
// -12 and -6 dBFS.
TEST(SoundEffects, AreTheGeneratedCleanWaveFiles) {
  for (const SoundName& sound : kSounds) {
    QFile file(QString(BRENVIK_SOUNDS) + "/" + sound.name + ".wav");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << sound.name;
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 44) << sound.name;
    EXPECT_EQ(bytes.left(4), "RIFF");
    EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(Little(bytes, 20, 2), 1u) << sound.name;  // PCM
    EXPECT_EQ(Little(bytes, 22, 2), 1u) << sound.name;  // mono
    EXPECT_EQ(Little(bytes, 24, 4), std::uint32_t(kSoundRate)) << sound.name;
    EXPECT_EQ(Little(bytes, 34, 2), 16u) << sound.name;  // bits per sample
    EXPECT_EQ(bytes.mid(36, 4), "data");
    ASSERT_EQ(Little(bytes, 40, 4), std::uint32_t(bytes.size() - 44)) << sound.name;

    const std::vector<std::int16_t> now = SynthesiseSound(sound.kind);
    ASSERT_EQ(std::size_t(bytes.size() - 44) / 2, now.size()) << sound.name;
    int peak = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
      const int sample = std::int16_t(Little(bytes, 44 + 2 * int(i), 2));
      ASSERT_LE(std::abs(sample - now[i]), 1) << sound.name << " sample " << i;
      peak = std::max(peak, std::abs(sample));
    }
    EXPECT_EQ(now.front(), 0) << sound.name;
    EXPECT_EQ(now.back(), 0) << sound.name;
    const double peakDb = 20 * std::log10(peak / 32768.0);
    EXPECT_GE(peakDb, -12) << sound.name;
    EXPECT_LE(peakDb, -5.9) << sound.name;
  }
}

}  // namespace
