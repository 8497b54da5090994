// The default flags of a fuzz target run without any: the dictionary and other settings it
// names, and every file of a seed folder as -seed_inputs. A flag given on the command line
// takes precedence over its default. For LLVMFuzzerInitialize, which hands argc and argv on.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline void ApplyDefaultFlags(int* argc, char*** argv, std::vector<std::string> settings,
                              const char* seedFolder) {
  // Static: libFuzzer keeps pointers into them for the whole run.
  static std::vector<std::string> defaults;
  static std::vector<char*> arguments;
  defaults = std::move(settings);
  defaults.push_back("-seed_inputs=");
  for (const auto& entry : std::filesystem::directory_iterator(seedFolder)) {
    if (defaults.back().back() != '=') defaults.back() += ',';
    defaults.back() += entry.path().string();
  }
  arguments.assign(*argv, *argv + *argc);
  for (std::string& flag : defaults) {
    const std::string name = flag.substr(0, flag.find('=') + 1);
    bool given = false;
    for (const char* a : arguments) given |= std::string_view(a).starts_with(name);
    if (!given) arguments.insert(arguments.begin() + 1, flag.data());
  }
  arguments.push_back(nullptr);
  *argc = static_cast<int>(arguments.size()) - 1;
  *argv = arguments.data();
}
