// TFont: the font a canvas writes text with. A plain value; copying it copies every attribute.
//
// Contract:
// - Size is in points at 96 pixels per inch, the resolution the board's layout is designed for:
//   the glyphs are Size * 96 / 72 pixels high (rounded), whatever the screen reports, so text
//   looks the same on every machine that has the font.
// - Name is a family name; fontconfig resolves "Arial" to a metric-compatible face.
#pragma once

#include <QFont>
#include <QString>

#include "platform/color.h"

enum class TFontPitch { Default, Variable, Fixed };

struct TFont {
  QString Name = "Arial";
  int Size = 8;
  TColor Color = clBlack;
  TFontPitch Pitch = TFontPitch::Default;
  bool Bold = false;
  bool Italic = false;

  // The character height in pixels, and the size that gives it (rounded to whole points).
  int Height() const;
  void SetHeight(int pixels);
  QFont ToQFont() const;

  bool operator==(const TFont&) const = default;
};
