/*
 * Converts a font's size between points and pixels at a fixed resolution and builds the matching
 * QFont.
 */
#include "platform/font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;
}  // namespace

int TFont::Height() const {
  return static_cast<int>(std::lround(Size * double(kPixelsPerInch) / kPointsPerInch));
}

void TFont::SetHeight(int pixels) {
  // Whole points lose precision: 10 pixels is 7.5 points, stored as 8, and Height() then returns
  // 11.
  Size = static_cast<int>(std::lround(std::abs(pixels) * double(kPointsPerInch) / kPixelsPerInch));
}

QFont TFont::ToQFont() const {
  QFont font(Name);
  font.setPixelSize(std::max(1, Height()));
  font.setBold(Bold);
  font.setItalic(Italic);
  if (Pitch != TFontPitch::Default) font.setFixedPitch(Pitch == TFontPitch::Fixed);
  return font;
}
