// Time controls and clock readings as text: the control a game is played at (a base time for
// each side and an increment added after each of its moves), in the player's form "5+3"
// (minutes + seconds) and in the PGN tag's form "300+3" (seconds + seconds), and the time left
// on a clock in the "h:mm:ss" of a PGN clock comment.
//
// Contract:
// - A TimeControl is valid when its base lies in (0, kMaxClockMs] and its increment in
//   [0, kMaxClockMs]; the readers give only valid ones, the writers expect one.
// - Readers never throw: text they cannot read, negative or absurd (over 100 hours) values give
//   false (or nothing) and leave their output alone.
// - The player's form is bounded as the game offers it: base 1 to 180 minutes, increment 0 to
//   60 seconds; "none" (any case) is no clock.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct TimeControl {
  int BaseMs = 0;
  int IncrementMs = 0;
  bool operator==(const TimeControl&) const = default;
};

inline constexpr int kMaxClockMs = 100 * 3600 * 1000;  // 100 hours: more is taken as a mistake
inline constexpr int kMinBaseMinutes = 1;
inline constexpr int kMaxBaseMinutes = 180;
inline constexpr int kMaxIncrementSeconds = 60;

// The controls the new-game panel offers besides a custom one, in its order.
inline constexpr TimeControl kClockPresets[] = {
    {60'000, 0},      {180'000, 2000}, {300'000, 0},       {600'000, 0},
    {900'000, 10000}, {1'800'000, 0},  {5'400'000, 30000},
};

// "M+S" with M in [kMinBaseMinutes, kMaxBaseMinutes] and S in [0, kMaxIncrementSeconds]
// ("5+3"), or "none" for no clock. False with a one-line reason in `error` otherwise.
bool ParsePlayerTimeControl(std::string_view text, std::optional<TimeControl>& out,
                            std::string& error);
// "5+3"; "none" without a control. Expects a control within the player's bounds.
std::string PlayerTimeControlText(const std::optional<TimeControl>& control);
// Whether a control lies within the player's bounds (whole minutes, whole seconds).
bool IsPlayerTimeControl(const TimeControl& control);

// The PGN tag: "300+3", "300" (no increment), or "-" for no clock. False for anything else
// (other forms of the standard, such as moves per period, are not played here).
bool ParsePgnTimeControl(std::string_view text, std::optional<TimeControl>& out);
std::string PgnTimeControlText(const std::optional<TimeControl>& control);

// A clock comment's time, "h:mm:ss" with optional tenths or finer ("0:04:58", "1:30:00.5"), in
// milliseconds; nothing when unreadable, negative or over kMaxClockMs.
std::optional<int> ParseClockReading(std::string_view text);
// The argument of the first "[%clk ...]" command in a comment's text ("0:04:58"), or nothing
// when the comment has none.
std::optional<std::string_view> ClockCommandArgument(std::string_view comment);
// "h:mm:ss", the whole seconds of `ms` (rounded down; negative counts as 0).
std::string ClockReadingText(int ms);
