// The colours the window draws with itself; they are those of its pictures (tools/ draws the
// pictures in the same colours), so drawn parts sit on the pictures without a seam.
#pragma once

#include <QColor>

inline constexpr QColor kNavy(0, 6, 34);        // the window's, the panel's and the list's ground
inline constexpr QColor kPanelNavy(6, 17, 58);  // the face of a panel over the board
inline constexpr QColor kEntryText(214, 226, 248);   // clickable entries
inline constexpr QColor kHeadingGold(232, 186, 92);  // headings and marks
inline constexpr QColor kIceBlue(122, 170, 236);     // outlines, secondary text
inline constexpr QColor kRuleBlue(36, 62, 128);      // faint rules, the marked line of the list
