// The game's five playing-strength levels: each is a fixed search depth of the engine.
//
// Contract: kLevels is the one table of the levels: it lists them from the weakest to the
// strongest, with the names the game shows (in capitals) and their depths; a level's index in it
// (0 NOVICE .. 4 MASTER) is the number the window and the saved game use. LevelIndex and
// FindLevel match a name in any case and return nothing for any other text.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/pieces.h"

namespace engine {

struct Level {
  std::string_view Name;
  int Depth;
};

inline constexpr std::array<Level, 5> kLevels{{
    {"NOVICE", 1},
    {"MIDDLE", 2},
    {"NORMAL", 3},
    {"DIFFICULT", 4},
    {"MASTER", 5},
}};

constexpr bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerCase(x) == LowerCase(y);
         });
}

constexpr std::optional<int> LevelIndex(std::string_view name) {
  for (std::size_t i = 0; i < kLevels.size(); ++i) {
    if (SameLetters(kLevels[i].Name, name)) return static_cast<int>(i);
  }
  return std::nullopt;
}

constexpr std::optional<Level> FindLevel(std::string_view name) {
  const std::optional<int> index = LevelIndex(name);
  if (!index) return std::nullopt;
  return kLevels[*index];
}

// The names in order, separated by ", " and the last by `last`: "NOVICE, ..., DIFFICULT or
// MASTER" with last " or ".
inline std::string LevelNameList(std::string_view last) {
  std::string names;
  for (std::size_t i = 0; i < kLevels.size(); ++i) {
    if (i > 0) names += i + 1 == kLevels.size() ? last : ", ";
    names += kLevels[i].Name;
  }
  return names;
}

}  // namespace engine
