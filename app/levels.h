// The five playing-strength levels as the window shows them: where each level's active area lies
// in the new-game panel, and where the two level ticks stand for it (LevelTick in the new-game
// panel, LevelMarker beside the LEVEL group of the central panel). The depth of each level is the
// engine's own (engine/levels.h), in the same order; TLevel indexes both tables.
#pragma once

#include <array>

#include <QPoint>
#include <QRect>

#include "engine/levels.h"

enum class TLevel { Novice, Middle, Normal, Difficult, Master };

struct TLevelInfo {
  QRect Area;       // its active area in the new-game panel
  int TickTop;      // LevelTick's top in the new-game panel; its left stays 208
  QPoint MarkerAt;  // LevelMarker's top-left corner in the central panel
};

inline constexpr std::array<TLevelInfo, 5> kLevels{{
    {{206, 54, 115, 19}, 56, {82, 231}},
    {{206, 76, 115, 20}, 78, {82, 246}},
    {{207, 98, 114, 20}, 100, {74, 261}},
    {{206, 120, 115, 20}, 122, {71, 276}},
    {{207, 142, 113, 21}, 144, {78, 291}},
}};

constexpr const TLevelInfo& LevelInfo(TLevel level) {
  return kLevels[static_cast<int>(level)];
}

constexpr int LevelDepth(TLevel level) {
  return engine::kLevels[static_cast<int>(level)].Depth;
}
