// brenvik-uci: the engine behind the UCI protocol on standard input and output. Arguments, when
// given, form one command that runs before the program ends ("brenvik-uci bench 5").
#include <iostream>
#include <string>

#include "uci/session.h"

int main(int argc, char** argv) {
  UciSession session(std::cout);
  if (argc > 1) {
    std::string command;
    for (int i = 1; i < argc; ++i) command += std::string(argv[i]) + " ";
    if (session.Handle(command)) session.Finish();
    return 0;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!session.Handle(line)) return 0;
  }
  session.Finish();
  return 0;
}
