// brenvik-uci: the engine behind the UCI protocol on standard input and output, or the bench run
// from the command line ("brenvik-uci bench 5"); see uci/command_line.h.
#include <iostream>
#include <string>
#include <vector>

#include "uci/bench.h"
#include "uci/command_line.h"
#include "uci/session.h"

int main(int argc, char** argv) {
  const CommandLine command =
      ParseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (command.What) {
    case CommandLine::Action::Error:
      std::cerr << "brenvik-uci: " << command.Error << " (try --help)\n";
      return 2;
    case CommandLine::Action::Help:
      std::cout << UsageText();
      return 0;
    case CommandLine::Action::Version:
      std::cout << "brenvik-uci " << BRENVIK_VERSION << "\n";
      return 0;
    case CommandLine::Action::Bench: {
      UciOutput output(std::cout);
      RunBench(command.BenchDepth, output);
      return 0;
    }
    case CommandLine::Action::Protocol:
      break;
  }
  UciSession session(std::cout);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!session.Handle(line)) return 0;
  }
  session.Finish();
  return 0;
}
