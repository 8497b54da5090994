// The five playing-strength levels as the window shows them: where the two level ticks stand for
// each (PicV in the new-game panel, vm beside the LEVEL group of the central panel). The depth of
// each level is the engine's own (engine/levels.h), in the same order.
#pragma once

#include <array>

#include <QPoint>

#include "engine/levels.h"

enum class TLevel { Novice, Middle, Normal, Difficult, Master };

struct TLevelInfo {
  int PicVTop;  // PicV's top in the new-game panel; its left stays 208
  QPoint VmAt;  // vm's top-left corner in the central panel
};

inline constexpr std::array<TLevelInfo, 5> kLevels{{
    {56, {82, 231}},
    {78, {82, 246}},
    {100, {74, 261}},
    {122, {71, 276}},
    {144, {78, 291}},
}};

constexpr const TLevelInfo& LevelInfo(TLevel level) {
  return kLevels[static_cast<int>(level)];
}

constexpr int LevelDepth(TLevel level) {
  return engine::kLevels[static_cast<int>(level)].Depth;
}
