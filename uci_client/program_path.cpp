/*
 * Tries the folders of a colon-separated list in order and returns the first path that names an
 * executable regular file.
 */
#include "uci_client/program_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// access alone would accept a folder, whose execute bit means that it may be entered.
bool IsProgram(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> FindProgram(std::string_view name, std::string_view searchPath) {
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  std::string folders(searchPath);
  folders += ":/usr/games:/usr/local/games";
  std::string_view rest = folders;
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    // After the last folder rest must become empty to end the loop: npos + 1 wraps to 0 and would
    // start over.
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    if (folder.empty()) continue;
    std::string path(folder);
    if (path.back() != '/') path += '/';
    path += name;
    if (IsProgram(path)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> FindProgram(std::string_view name) {
  const char* path = std::getenv("PATH");
  // Without PATH only the two added folders are searched.
  return FindProgram(name, path ? std::string_view(path) : std::string_view());
}
