#include "app/command_line.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace {

constexpr double kScaleStep = 0.25;
constexpr std::string_view kScaleRule = "from 1 to 4 in steps of 0.25 (1, 1.25, 1.5 ... 4)";

// A factor written as a plain decimal number (no sign, exponent, hex or spaces) on the steps.
std::optional<double> ReadScale(std::string_view text) {
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) != 0)) return {};
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (error != std::errc() || end != text.data() + text.size()) return {};
  if (value < kMinScale || value > kMaxScale) return {};
  const double steps = value / kScaleStep;
  if (steps != std::floor(steps)) return {};
  return value;
}

GameCommandLine Failure(std::string message) {
  GameCommandLine result;
  result.What = GameCommandLine::Action::Error;
  result.Error = std::move(message);
  return result;
}

}  // namespace

GameCommandLine ParseGameCommandLine(const std::vector<std::string_view>& args) {
  GameCommandLine result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view word = args[i];
    std::optional<std::string_view> attached;  // the value of "--option=value"
    if (const auto equals = word.find('='); word.starts_with("--") && equals != word.npos) {
      attached = word.substr(equals + 1);
      word = word.substr(0, equals);
    }
    if (word == "--scale") {
      if (!attached && i + 1 == args.size())
        return Failure("--scale needs a factor " + std::string(kScaleRule));
      const std::string_view value = attached ? *attached : args[++i];
      result.PinnedScale = ReadScale(value);
      if (!result.PinnedScale)
        return Failure("--scale " + std::string(value) + ": the factor must be " +
                       std::string(kScaleRule));
    } else if (word == "--window" || word == "--help" || word == "-h" || word == "--version") {
      if (attached) return Failure(std::string(word) + " takes no value");
      if (word == "--window")
        result.InWindow = true;
      else if (word == "--version")
        result.What = GameCommandLine::Action::Version;
      else
        result.What = GameCommandLine::Action::Help;
    } else if (word.starts_with("-")) {
      return Failure("unknown option " + std::string(word) + " (brenvik --help lists them)");
    } else {
      return Failure("unexpected argument " + std::string(word) +
                     " (brenvik --help lists the options)");
    }
  }
  return result;
}

std::string GameUsageText() {
  return "Usage: brenvik [--window] [--scale F]\n"
         "A chess game: play the computer at one of five levels, or a friend on one board.\n"
         "\n"
         "  --window    play in a normal window with a title bar instead of full screen\n"
         "  --scale F   draw the game at factor F, from 1 to 4 in steps of 0.25\n"
         "              (without it: the largest factor at which the game fits the screen)\n"
         "  -h, --help  print this help and end\n"
         "  --version   print the version and end\n"
         "\n"
         "The game needs a display (X11 or Wayland).\n";
}
