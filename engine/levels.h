// The game's five playing-strength levels: each is a fixed search depth of the engine.
//
// Contract: kLevels lists them from the weakest to the strongest, with the names the game shows
// (in capitals) and depths 1 to 5. FindLevel matches a name in any case and returns nothing for
// any other text.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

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
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

constexpr std::optional<Level> FindLevel(std::string_view name) {
  for (const Level& level : kLevels) {
    if (SameLetters(level.Name, name)) return level;
  }
  return std::nullopt;
}

}  // namespace engine
