/*
 * Reads and writes time controls in the player's and the PGN form, and clock times as found in PGN
 * comments. The control readers split the text at its plus sign, and all number fields but a
 * clock's fraction go through WholeNumber, which bounds their size before any arithmetic. Values
 * are checked as long long and narrowed to int milliseconds only after the range test.
 * ClockCommandArgument cuts the time out of a comment, in the form ParseClockReading takes.
 */
#include "game/time_control.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

// A whole number of at most nine digits (no sign, no blanks); nothing otherwise.
std::optional<long long> WholeNumber(std::string_view text) {
  // Nine digits keep the later products well inside long long. The first character is tested
  // because from_chars would accept a minus sign.
  if (text.empty() || text.size() > 9 || !std::isdigit(static_cast<unsigned char>(text[0])))
    return std::nullopt;
  long long value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping before the end means a stray character, as in "5x".
  if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The four-iterator form also compares lengths, so a mere prefix is not equal.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// "A+B" split at its one '+'; B is "" when there is no '+'.
std::pair<std::string_view, std::string_view> SplitAtPlus(std::string_view text, bool& hasPlus) {
  // A second plus stays in the increment, where WholeNumber refuses it: "5+3+1" yields "3+1".
  const std::size_t plus = text.find('+');
  hasPlus = plus != std::string_view::npos;
  if (!hasPlus) return {text, {}};
  return {text.substr(0, plus), text.substr(plus + 1)};
}

}  // namespace

bool ParsePlayerTimeControl(std::string_view text, std::optional<TimeControl>& out,
                            std::string& error) {
  if (EqualsIgnoringCase(text, "none")) {
    out.reset();
    return true;
  }
  bool hasPlus = false;
  const auto [base, increment] = SplitAtPlus(text, hasPlus);
  const std::optional<long long> minutes = WholeNumber(base);
  const std::optional<long long> seconds = WholeNumber(increment);
  // The player's form needs both parts, so "5" and "5+" are refused alike.
  if (!hasPlus || !minutes || !seconds) {
    error = "'" + std::string(text) + "' is not a time control: give minutes+seconds, e.g. 5+3";
    return false;
  }
  if (*minutes < kMinBaseMinutes || *minutes > kMaxBaseMinutes) {
    error = "the base time must be " + std::to_string(kMinBaseMinutes) + " to " +
            std::to_string(kMaxBaseMinutes) + " minutes, not " + std::to_string(*minutes);
    return false;
  }
  // No lower bound is needed, since WholeNumber gives no negative value.
  if (*seconds > kMaxIncrementSeconds) {
    error = "the increment must be 0 to " + std::to_string(kMaxIncrementSeconds) +
            " seconds, not " + std::to_string(*seconds);
    return false;
  }
  // "5+3" becomes 300000 and 3000 ms.
  out = TimeControl{static_cast<int>(*minutes) * 60'000, static_cast<int>(*seconds) * 1000};
  return true;
}

std::string PlayerTimeControlText(const std::optional<TimeControl>& control) {
  if (!control) return "none";
  // Division drops remainders: a base of 90000 ms would be written as 1 minute, hence the need for
  // a control within the player's bounds.
  return std::to_string(control->BaseMs / 60'000) + "+" +
         std::to_string(control->IncrementMs / 1000);
}

bool IsPlayerTimeControl(const TimeControl& control) {
  return control.BaseMs % 60'000 == 0 && control.IncrementMs % 1000 == 0 &&
         control.BaseMs >= kMinBaseMinutes * 60'000 && control.BaseMs <= kMaxBaseMinutes * 60'000 &&
         control.IncrementMs >= 0 && control.IncrementMs <= kMaxIncrementSeconds * 1000;
}

bool ParsePgnTimeControl(std::string_view text, std::optional<TimeControl>& out) {
  if (text == "-") {
    out.reset();
    return true;
  }
  bool hasPlus = false;
  const auto [base, increment] = SplitAtPlus(text, hasPlus);
  const std::optional<long long> baseSeconds = WholeNumber(base);
  // A missing plus means increment 0, but "300+" is refused because its increment is empty.
  const std::optional<long long> incrementSeconds = hasPlus ? WholeNumber(increment) : 0LL;
  if (!baseSeconds || !incrementSeconds) return false;
  // The product is formed in long long, so even nine digits of seconds are compared without
  // overflow.
  if (*baseSeconds <= 0 || *baseSeconds * 1000 > kMaxClockMs) return false;
  if (*incrementSeconds * 1000 > kMaxClockMs) return false;
  out = TimeControl{static_cast<int>(*baseSeconds * 1000),
                    static_cast<int>(*incrementSeconds * 1000)};
  return true;
}

std::string PgnTimeControlText(const std::optional<TimeControl>& control) {
  if (!control) return "-";
  // An increment of 0 is written out too, so 300 seconds gives "300+0", which the reader above
  // accepts.
  return std::to_string(control->BaseMs / 1000) + "+" + std::to_string(control->IncrementMs / 1000);
}

std::optional<int> ParseClockReading(std::string_view text) {
  // h:mm:ss[.f...]: hours of any width, minutes and seconds of two digits below 60.
  const std::size_t first = text.find(':');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find(':', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::size_t dot = text.find('.', second + 1);
  const std::string_view hours = text.substr(0, first);
  const std::string_view minutes = text.substr(first + 1, second - first - 1);
  // Further colons end up in this part and make it fail as a number.
  const std::string_view seconds = text.substr(
      second + 1, dot == std::string_view::npos ? std::string_view::npos : dot - second - 1);
  const std::optional<long long> h = WholeNumber(hours);
  const std::optional<long long> m = WholeNumber(minutes);
  const std::optional<long long> s = WholeNumber(seconds);
  if (!h || !m || !s || minutes.size() != 2 || seconds.size() != 2 || *m > 59 || *s > 59)
    return std::nullopt;
  // "0:04:58" gives (0 * 60 + 4) * 60 + 58 = 298 seconds, or 298000 ms.
  long long ms = ((*h * 60 + *m) * 60 + *s) * 1000;
  if (dot != std::string_view::npos) {
    const std::string_view fraction = text.substr(dot + 1);
    if (fraction.empty() || fraction.find_first_not_of("0123456789") != std::string_view::npos)
      return std::nullopt;
    // Milliseconds from the first three digits; finer ones are dropped.
    int scale = 100;
    // The digits weigh 100, 10 and 1 ms, so ".5" adds 500 and ".0129" adds 12.
    for (std::size_t i = 0; i < fraction.size() && i < 3; ++i, scale /= 10)
      ms += (fraction[i] - '0') * scale;
  }
  // Exactly 100 hours still passes; the limit also makes the cast to int fit.
  if (ms > kMaxClockMs) return std::nullopt;
  return static_cast<int>(ms);
}

// The result is a view into `comment` and must not outlive its text.
std::optional<std::string_view> ClockCommandArgument(std::string_view comment) {
  const std::size_t at = comment.find("[%clk");
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = comment.substr(at + 5);
  const std::size_t end = rest.find(']');
  rest = rest.substr(0, end);  // an unclosed command runs to the comment's end
  const std::size_t first = rest.find_first_not_of(" \t\r\n");
  // A command without an argument gives an empty view, which callers can tell from no command at
  // all.
  if (first == std::string_view::npos) return std::string_view();
  rest.remove_prefix(first);
  return rest.substr(0, rest.find_last_not_of(" \t\r\n") + 1);
}

std::string ClockReadingText(int ms) {
  // Rounding down means 298999 ms still reads "0:04:58", and anything under a second reads
  // "0:00:00".
  const int total = std::max(ms, 0) / 1000;
  const int hours = total / 3600, minutes = total / 60 % 60, seconds = total % 60;
  std::string text = std::to_string(hours) + ":";
  text += static_cast<char>('0' + minutes / 10);
  text += static_cast<char>('0' + minutes % 10);
  text += ':';
  text += static_cast<char>('0' + seconds / 10);
  text += static_cast<char>('0' + seconds % 10);
  return text;
}
