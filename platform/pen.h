// TPen: the pen a canvas draws lines with. A plain value; copying it copies every attribute.
//
// Contract:
// - Width is in pixels; 0 and 1 both draw one-pixel lines. Wider pens draw solid lines with round
//   ends whatever the style, as wide system pens do.
// - Clear draws nothing.
#pragma once

#include "platform/color.h"

enum class TPenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = TPenStyle::Solid;

  bool operator==(const TPen&) const = default;
};
