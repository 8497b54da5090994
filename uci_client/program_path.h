// Where an installed program lives: the engines the game offers are found by their program names.
//
// Contract:
// - FindProgram looks for `name` (a bare name: one with a '/' is never looked up) in each folder
//   of `searchPath` (a PATH value: folders separated by ':', an empty entry meaning none), then in
//   /usr/games and /usr/local/games, where Debian installs its games and engines and which a
//   user's PATH often lacks. It returns the first match that is a regular file the user may
//   execute, as the folder joined with the name, or nothing.
// - The one-argument form searches the process's PATH.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> FindProgram(std::string_view name, std::string_view searchPath);
std::optional<std::string> FindProgram(std::string_view name);
