/*
 * Keeps the player's engine paths as one string list under a single settings key. A change reads
 * the whole list, alters the copy and writes it back whole, and nothing is written when the path
 * was already there, or already gone. Paths are compared as plain text.
 */
#include "app/engine_adding.h"

#include <algorithm>

#include <QSettings>
#include <QStringList>

#include "app/engine_list.h"

namespace {
constexpr const char* kAddedEnginesKey = "addedEngines";

void KeepList(const std::vector<std::string>& paths) {
  QStringList list;
  for (const std::string& path : paths) list << QString::fromStdString(path);
  QSettings().setValue(kAddedEnginesKey, list);
}
}  // namespace

std::vector<std::string> AddedEnginePaths() {
  std::vector<std::string> paths;
  for (const QString& path : QSettings().value(kAddedEnginesKey).toStringList()) {
    const std::string text = path.toStdString();
    // Blank and repeated entries in the stored list are dropped here, so a, "", b, a comes back as
    // a, b; the next write stores the shortened list.
    if (!text.empty() && std::ranges::find(paths, text) == paths.end()) paths.push_back(text);
  }
  return paths;
}

bool IsAddedEngine(const std::string& path) {
  const std::vector<std::string> paths = AddedEnginePaths();
  return std::ranges::find(paths, path) != paths.end();
}

void KeepAddedEngine(const std::string& path) {
  std::vector<std::string> paths = AddedEnginePaths();
  if (std::ranges::find(paths, path) != paths.end()) return;
  paths.push_back(path);
  KeepList(paths);
}

void ForgetAddedEngine(const std::string& path) {
  std::vector<std::string> paths = AddedEnginePaths();
  // std::erase rather than std::ranges::remove: clang 14 cannot build the latter's subrange
  // with Debian's standard library, and the sanitizer builds use clang.
  if (std::erase(paths, path) == 0) return;
  KeepList(paths);
}

std::vector<std::string> EngineCandidatesWithAdded() {
  std::vector<std::string> paths = EngineCandidates();
  // The strings are moved out of this call's own temporary list, which lives until the loop ends.
  for (std::string& path : AddedEnginePaths())
    if (std::ranges::find(paths, path) == paths.end()) paths.push_back(std::move(path));
  return paths;
}
