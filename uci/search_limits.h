// What a "go" command asks of a search, and how much time a search may take.
//
// Contract:
// - ParseSearchLimits reads the words after "go" (not "go perft", which the session handles):
//   depth N (1..kMaxSearchDepth), wtime, btime, winc, binc (milliseconds; a negative clock counts
//   as 0, and times are cut to about eleven days), movestogo N (at least 1), movetime T
//   (milliseconds, at least 0), nodes N (at least 1), mate N (moves, 1..kMaxMateMoves: the depth
//   is cut to the 2N - 1 plies that such a mate needs), searchmoves followed by the move texts up
//   to the next keyword (the session checks them against the position) and infinite. A bare "go"
//   is an infinite search. Any other word ("ponder": the engine offers no pondering), a missing or
//   malformed number, a value out of range or an empty searchmoves makes it return false with a
//   one-line explanation in `error`.
// - AllocateTime returns nothing when nothing limits the time: an infinite search, or no movetime
//   and no clock for the side to move. With movetime, the search may use exactly that. With a
//   clock, it may use the clock (less up to 50 ms for the GUI) divided by movestogo (30 when not
//   given) plus three quarters of the increment, yet never more than three quarters of the clock,
//   and it starts no iteration after half of that.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

// The deepest iteration a search may run: below it, every line fits the engine's per-ply tables.
inline constexpr int kMaxSearchDepth = engine::kMaxPly - 1;
// The longest mate "go mate" looks for: its 2N - 1 plies fit kMaxSearchDepth.
inline constexpr int kMaxMateMoves = (kMaxSearchDepth + 1) / 2;

struct SearchLimits {
  int Depth = kMaxSearchDepth;
  bool Infinite = false;  // the answer waits for "stop" even when every iteration is done
  std::optional<std::int64_t> WhiteTime, BlackTime, MoveTime;
  std::int64_t WhiteIncrement = 0, BlackIncrement = 0;
  std::int64_t MovesToGo = 0;            // 0: not given
  std::uint64_t Nodes = UINT64_MAX;      // the search stops once it has visited more
  int Mate = 0;                          // moves; 0: not asked for
  std::vector<std::string> SearchMoves;  // long algebraic; empty: every move
  // The legal moves SearchMoves names, filled in by the session for the position searched.
  std::vector<engine::EngineMove> RootMoves;
};

bool ParseSearchLimits(std::span<const std::string_view> words, SearchLimits& limits,
                       std::string& error);

struct TimeBudget {
  std::chrono::milliseconds Hard;  // the search is stopped when this has passed
  std::chrono::milliseconds Soft;  // no iteration starts once this has passed
};

std::optional<TimeBudget> AllocateTime(const SearchLimits& limits, bool whiteToMove);
