// The five playing-strength levels: the engine's search depth for each, and where the two level
// ticks stand for it (PicV in the new-game panel, vm beside the LEVEL group of the central panel).
#pragma once

#include <array>

#include <QPoint>

enum class TLevel { Novice, Middle, Normal, Difficult, Master };

struct TLevelInfo {
  int SearchDepth;
  int PicVTop;  // PicV's top in the new-game panel; its left stays 208
  QPoint VmAt;  // vm's top-left corner in the central panel
};

inline constexpr std::array<TLevelInfo, 5> kLevels{{
    {1, 56, {82, 231}},
    {2, 78, {82, 246}},
    {3, 100, {74, 261}},
    {4, 122, {71, 276}},
    {5, 144, {78, 291}},
}};

constexpr const TLevelInfo& LevelInfo(TLevel level) {
  return kLevels[static_cast<int>(level)];
}
