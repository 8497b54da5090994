// TColor: a colour as the host stores it, a 32-bit value 0x00BBGGRR (red in the low byte).
//
// Contract:
// - Values 0 .. 0x00FFFFFF are RGB colours. A value with the top byte 0xFF is a system-colour
//   code (e.g. -1); the desktop palette those codes name does not exist here, so every such code
//   resolves to black, the answer a system asked for an unknown colour index gives.
// - Any other value keeps only its low 24 bits.
#pragma once

#include <cstdint>

#include <QColor>

using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWhite = 0xFFFFFF;

// The colour of (red, green, blue), each 0 .. 255.
constexpr TColor RGBColor(int red, int green, int blue) {
  return static_cast<TColor>((blue << 16) | (green << 8) | red);
}

inline QColor ToQColor(TColor color) {
  if ((static_cast<std::uint32_t>(color) >> 24) == 0xFF) return QColor(0, 0, 0);
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}
