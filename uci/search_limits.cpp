#include "uci/search_limits.h"

#include <algorithm>

#include "game/words.h"

namespace {

// Time kept back for the GUI and the pipe, at most half of what is left.
constexpr std::int64_t kOverheadMs = 50;
// Moves the clock is assumed to cover when the GUI does not say.
constexpr std::int64_t kDefaultMovesToGo = 30;
// Times are cut to about eleven days, so that no sum or product of them can overflow.
constexpr std::int64_t kLongestMs = 1'000'000'000;

bool ReadValue(std::span<const std::string_view> words, std::size_t& at, std::int64_t& value,
               std::string& error) {
  const std::string_view name = words[at];
  if (at + 1 >= words.size() || !ReadInteger(words[at + 1], value)) {
    error = "go " + std::string(name) + " needs a whole number";
    return false;
  }
  ++at;
  return true;
}

bool CheckRange(std::string_view name, std::int64_t value, std::int64_t low, std::int64_t high,
                std::string& error) {
  if (value >= low && value <= high) return true;
  error = "go " + std::string(name) + " " + std::to_string(value) + " is out of range " +
          std::to_string(low) + ".." + std::to_string(high);
  return false;
}

constexpr std::string_view kKeywords[] = {"searchmoves", "ponder", "wtime",     "btime",
                                          "winc",        "binc",   "movestogo", "depth",
                                          "nodes",       "mate",   "movetime",  "infinite"};

bool IsKeyword(std::string_view word) {
  return std::find(std::begin(kKeywords), std::end(kKeywords), word) != std::end(kKeywords);
}

// The move texts after "searchmoves", up to the next keyword; `at` ends on the last of them.
bool ReadSearchMoves(std::span<const std::string_view> words, std::size_t& at,
                     std::vector<std::string>& moves, std::string& error) {
  while (at + 1 < words.size() && !IsKeyword(words[at + 1])) moves.emplace_back(words[++at]);
  if (moves.empty()) error = "go searchmoves needs at least one move";
  return !moves.empty();
}

}  // namespace

bool ParseSearchLimits(std::span<const std::string_view> words, SearchLimits& limits,
                       std::string& error) {
  SearchLimits read;
  read.Infinite = words.empty();
  int depth = kMaxSearchDepth;
  for (std::size_t at = 0; at < words.size(); ++at) {
    const std::string_view name = words[at];
    std::int64_t value = 0;
    if (name == "infinite") {
      read.Infinite = true;
      continue;
    }
    if (name == "searchmoves") {
      if (!ReadSearchMoves(words, at, read.SearchMoves, error)) return false;
      continue;
    }
    if (!IsKeyword(name) || name == "ponder") {
      error = "go " + std::string(name) + " is not supported";
      return false;
    }
    if (!ReadValue(words, at, value, error)) return false;
    if (name == "depth") {
      if (!CheckRange(name, value, 1, kMaxSearchDepth, error)) return false;
      depth = static_cast<int>(value);
    } else if (name == "mate") {
      if (!CheckRange(name, value, 1, kMaxMateMoves, error)) return false;
      read.Mate = static_cast<int>(value);
    } else if (name == "nodes") {
      if (!CheckRange(name, value, 1, INT64_MAX, error)) return false;
      read.Nodes = static_cast<std::uint64_t>(value);
    } else if (name == "movestogo") {
      if (!CheckRange(name, value, 1, INT64_MAX, error)) return false;
      read.MovesToGo = value;
    } else if (name == "movetime") {
      if (!CheckRange(name, value, 0, INT64_MAX, error)) return false;
      read.MoveTime = std::min(value, kLongestMs);
    } else {
      value = std::clamp<std::int64_t>(value, 0, kLongestMs);
      if (name == "wtime") read.WhiteTime = value;
      if (name == "btime") read.BlackTime = value;
      if (name == "winc") read.WhiteIncrement = value;
      if (name == "binc") read.BlackIncrement = value;
    }
  }
  read.Depth = read.Mate > 0 ? std::min(depth, 2 * read.Mate - 1) : depth;
  limits = read;
  return true;
}

std::optional<TimeBudget> AllocateTime(const SearchLimits& limits, bool whiteToMove) {
  using std::chrono::milliseconds;
  if (limits.Infinite) return std::nullopt;
  if (limits.MoveTime)
    return TimeBudget{milliseconds(*limits.MoveTime), milliseconds(*limits.MoveTime)};
  const std::optional<std::int64_t> clock = whiteToMove ? limits.WhiteTime : limits.BlackTime;
  if (!clock) return std::nullopt;
  const std::int64_t increment = whiteToMove ? limits.WhiteIncrement : limits.BlackIncrement;
  const std::int64_t usable = *clock - std::min(kOverheadMs, *clock / 2);
  const std::int64_t movesToGo = limits.MovesToGo > 0 ? limits.MovesToGo : kDefaultMovesToGo;
  // A share of the clock plus most of the increment, never more than three quarters of the clock.
  const std::int64_t share = usable / movesToGo + increment * 3 / 4;
  const std::int64_t hard =
      std::clamp<std::int64_t>(share, 1, std::max<std::int64_t>(1, usable * 3 / 4));
  // An iteration costs several times the one before it: one started after half the time would
  // rarely finish, and a stopped iteration is wasted.
  return TimeBudget{milliseconds(hard), milliseconds(std::max<std::int64_t>(1, hard / 2))};
}
