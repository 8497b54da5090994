// The command line of brenvik-uci: no argument runs the protocol on standard input and output;
// "bench [depth]" runs the bench and ends; --help (-h) and --version print and end.
//
// Contract: ParseCommandLine never prints. Anything else it cannot read (an unknown word, a bench
// depth that is not a whole number in 1..kMaxBenchDepth, extra words) gives Action::Error with a
// one-line explanation in `Error`, for the caller to print on standard error with a non-zero exit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CommandLine {
  enum class Action { Protocol, Bench, Help, Version, Error };
  Action What = Action::Protocol;
  int BenchDepth = 0;
  std::string Error;
};

CommandLine ParseCommandLine(const std::vector<std::string_view>& args);

// The text --help prints, ending with a newline.
std::string UsageText();
