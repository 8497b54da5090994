// The colours of the built-in piece set: one fixed 256-entry palette and, for each side, the tones
// its pieces are drawn in.
//
// Contract:
// - A piece is painted in tones 0..255, a position along its side's colour ramp:
//     White: tone 0 is the dark outline, tone 255 the brightest ivory;
//     Black: tone 0 is the deepest black, tone 255 the lightest edge grey.
//   So both sides are drawn by the same code and only their PieceStyle differs.
// - Palette layout: kMaskOpaqueIndex is black, kMaskClearIndex pure white (the only pure white
//   entry), kCellTintIndex the background of the piece cells, then kRampLevels entries of the
//   White ramp from kWhiteRampIndex and kRampLevels of the Black ramp from kBlackRampIndex; the
//   last entry is unused and black.
// - ToneIndex clamps the tone to 0..255 and picks the nearest ramp level: equal tones always map
//   to the same index and no dithering is involved.
#pragma once

#include <QList>
#include <QRgb>

enum class PieceColour { White, Black };

// The tones one side is drawn with (all 0..255 along the side's ramp).
struct PieceStyle {
  int outline;    // the outermost ring and the lines between the parts of a piece
  int bodyLit;    // body on the lit (left) side
  int bodyShade;  // body on the shaded (right) side
  int detail;     // eyes, slits and other marks drawn inside the body
};

inline constexpr int kMaskOpaqueIndex = 0;
inline constexpr int kMaskClearIndex = 1;
inline constexpr int kCellTintIndex = 2;
inline constexpr int kRampLevels = 126;
inline constexpr int kWhiteRampIndex = 3;
inline constexpr int kBlackRampIndex = kWhiteRampIndex + kRampLevels;

const PieceStyle& StyleOf(PieceColour colour);

// The 256 colours of the piece-set bitmap, in the layout above.
QList<QRgb> PiecePalette();

// The palette index of a tone of the given side.
int ToneIndex(PieceColour colour, int tone);
