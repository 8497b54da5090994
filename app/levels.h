// The five playing-strength levels as the window shows them: where each level's active area lies
// in the new-game panel and over its entry in the LEVEL group of the central panel, and where the
// two level ticks stand for it (LevelTick in the new-game panel, LevelMarker beside the LEVEL
// group). The name and depth of each level are the engine's own (engine/levels.h), in the same
// order; TLevel indexes both tables.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <QPoint>
#include <QRect>

#include "engine/levels.h"

enum class TLevel { Novice, Middle, Normal, Difficult, Master };

struct TLevelInfo {
  QRect Area;       // its active area in the new-game panel
  int TickTop;      // LevelTick's top in the new-game panel; its left stays 208
  QPoint MarkerAt;  // LevelMarker's top-left corner in the central panel
  QRect EntryArea;  // its active area in the central panel: the marker's place and the entry
};

// The entries of the LEVEL group are right-aligned and 15 pixels apart; each entry's area runs
// from its marker's left edge to the column's right edge, centred on the marker's middle row.
inline constexpr std::array<TLevelInfo, 5> kLevels{{
    {{206, 54, 115, 19}, 56, {82, 231}, {82, 228, 62, 15}},
    {{206, 76, 115, 20}, 78, {82, 246}, {82, 243, 62, 15}},
    {{207, 98, 114, 20}, 100, {74, 261}, {74, 258, 70, 15}},
    {{206, 120, 115, 20}, 122, {71, 276}, {71, 273, 73, 15}},
    {{207, 142, 113, 21}, 144, {78, 291}, {78, 288, 66, 15}},
}};

constexpr const TLevelInfo& LevelInfo(TLevel level) {
  return kLevels[static_cast<int>(level)];
}

constexpr int LevelDepth(TLevel level) {
  return engine::kLevels[static_cast<int>(level)].Depth;
}

constexpr std::string_view LevelName(TLevel level) {
  return engine::kLevels[static_cast<int>(level)].Name;
}

// The level of a name in any case; nothing for any other text.
constexpr std::optional<TLevel> LevelNamed(std::string_view name) {
  const std::optional<int> index = engine::LevelIndex(name);
  if (!index) return std::nullopt;
  return static_cast<TLevel>(*index);
}
