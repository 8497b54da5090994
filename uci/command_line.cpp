/*
 * Settles the arguments through a chain of early returns: the first test that matches decides the
 * result, and each later one relies on the earlier ones having failed. The bench depth passes
 * three steps, from presence to number to range. The range check, its message and the usage text
 * take their bounds from the same constants, so a changed limit shows up in all of them.
 */
#include "uci/command_line.h"

#include "uci/bench.h"
#include "game/words.h"

namespace {

CommandLine Failure(std::string why) {
  return CommandLine{CommandLine::Action::Error, 0, std::move(why)};
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
  using Action = CommandLine::Action;
  if (args.empty()) return {};
  const std::string_view first = args.front();
  if (first == "--help" || first == "-h") return {Action::Help, 0, {}};
  if (first == "--version") return {Action::Version, 0, {}};
  if (first != "bench") return Failure("unknown argument '" + std::string(first) + "'");
  if (args.size() > 2) return Failure("bench takes at most one depth");
  if (args.size() == 1) return {Action::Bench, kDefaultBenchDepth, {}};
  std::int64_t depth = 0;
  if (!ReadInteger(args[1], depth)) {
    return Failure("bench depth '" + std::string(args[1]) + "' is not a whole number");
  }
  // Checked while the value still has 64 bits: cast to int first, 4294967297 would typically
  // become 1 and pass.
  if (depth < 1 || depth > kMaxBenchDepth) {
    return Failure("bench depth " + std::to_string(depth) + " is out of range 1.." +
                   std::to_string(kMaxBenchDepth));
  }
  return {Action::Bench, static_cast<int>(depth), {}};
}

std::string UsageText() {
  return "Usage: brenvik-uci [bench [DEPTH] | --help | --version]\n"
         "\n"
         "Without arguments, plays chess over the UCI protocol on standard input and output.\n"
         "  bench [DEPTH]  search the bench positions to DEPTH (1.." +
         std::to_string(kMaxBenchDepth) + ", default " + std::to_string(kDefaultBenchDepth) +
         "), print the node total and end\n"
         "  -h, --help     print this help and end\n"
         "  --version      print the version and end\n";
}
