/*
 * Builds the piece set's colour table and turns a side's tone into an index in it. PiecePalette
 * lays each side's ramp out as evenly spaced blends, and ToneIndex computes positions in that same
 * layout without reading the table, so the two must change together.
 */
#include "art/piece_palette.h"

#include <algorithm>

namespace {

struct Ramp {
  QRgb dark;   // tone 0
  QRgb light;  // tone 255
};

// Warm ivory over a brown-black outline for White; neutral greys for Black, whose light end
// gives the edge that separates a black piece from a dark square.
constexpr Ramp kWhiteRamp{qRgb(26, 22, 18), qRgb(255, 251, 236)};
constexpr Ramp kBlackRamp{qRgb(10, 10, 12), qRgb(226, 226, 230)};

constexpr PieceStyle kWhiteStyle{.outline = 0, .bodyLit = 255, .bodyShade = 178, .detail = 0};
// Outline and detail are lighter than the body here, the reverse of White.
constexpr PieceStyle kBlackStyle{.outline = 165, .bodyLit = 74, .bodyShade = 12, .detail = 180};

// Rounds to nearest; levels 0 and 125 return dark and light exactly.
int Mix(int dark, int light, int level) {
  return (dark * (kRampLevels - 1 - level) + light * level + (kRampLevels - 1) / 2) /
         (kRampLevels - 1);
}

void AppendRamp(QList<QRgb>& palette, const Ramp& ramp) {
  for (int level = 0; level < kRampLevels; ++level) {
    palette.append(qRgb(Mix(qRed(ramp.dark), qRed(ramp.light), level),
                        Mix(qGreen(ramp.dark), qGreen(ramp.light), level),
                        Mix(qBlue(ramp.dark), qBlue(ramp.light), level)));
  }
}

}  // namespace

const PieceStyle& StyleOf(PieceColour colour) {
  return colour == PieceColour::White ? kWhiteStyle : kBlackStyle;
}

QList<QRgb> PiecePalette() {
  QList<QRgb> palette{qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 128, 128)};
  // Append order must match the index constants: White fills 3..128, Black 129..254.
  AppendRamp(palette, kWhiteRamp);
  AppendRamp(palette, kBlackRamp);
  while (palette.size() < 256) palette.append(qRgb(0, 0, 0));
  return palette;
}

int ToneIndex(PieceColour colour, int tone) {
  // Rounds to the nearest level: White's tone 178 gives 22377 / 255 = 87, index 90.
  const int level = (std::clamp(tone, 0, 255) * (kRampLevels - 1) + 127) / 255;
  return (colour == PieceColour::White ? kWhiteRampIndex : kBlackRampIndex) + level;
}
