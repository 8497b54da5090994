/*
 * Finds the installed chess programs, asks each for its name and strength options, and remembers
 * the answers in the settings. EngineFinder ties this together: Start hands the stored answers to
 * a worker thread, Work takes each candidate from them or runs it through ProbeEngine, and Take
 * collects the results back on the user-interface thread, where a last step merges them into the
 * settings. The worker and the destructor share quitting_ and running_ under mutex_, while cache_
 * and probed_ are touched only by the posted calls.
 */
#include "app/engine_list.h"

#include <algorithm>
#include <filesystem>

#include <QFileInfo>
#include <QSettings>

#include "platform/thread_handover.h"
#include "uci_client/program_path.h"
#include "uci_client/uci_engine.h"

namespace {

// The number must reach the end of the text: "1350" gives 1350, but "1350x" gives nothing, as only
// 4 of its 5 characters are used. Empty or out-of-range text makes std::stoi throw and gives
// nothing too.
std::optional<int> Number(const std::string& text) {
  try {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b,
                            [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::optional<FoundEngine> ProbeEngine(const std::string& path, std::chrono::milliseconds limit,
                                       std::string& error, std::function<void(pid_t)> started) {
  const std::string file = std::filesystem::path(path).filename().string();
  UciEngine engine(file, UciLimits{.Handshake = limit});
  // The hook has to be set before Start, which runs the program, or the process id would come too
  // late to kill a probe that hangs.
  if (started) engine.SetStartedHook(std::move(started));
  try {
    engine.Start({path}, {});
  } catch (const UciError& e) {
    error = e.what();
    return std::nullopt;
  }
  FoundEngine found;
  found.Path = path;
  found.Name = engine.Name().empty() ? file : engine.Name();
  const UciOption* limitStrength = engine.FindOption("UCI_LimitStrength");
  const UciOption* elo = engine.FindOption("UCI_Elo");
  if (limitStrength && elo) {
    found.EloMin = Number(elo->Min);
    found.EloMax = Number(elo->Max);
    // The bounds are kept only as a usable pair. If one is no number, or they are reversed, as
    // 2850 to 1350, both are dropped and EloChoices falls back on the skill level.
    if (!found.EloMin || !found.EloMax || *found.EloMin > *found.EloMax)
      found.EloMin = found.EloMax = std::nullopt;
  }
  found.HasSkillLevel = engine.FindOption("Skill Level") != nullptr;
  return found;
}

std::vector<std::string> EngineCandidates() {
  std::vector<std::string> paths;
  for (std::string_view name : kEngineProgramNames) {
    const std::optional<std::string> path = FindProgram(name);
    if (path && std::ranges::find(paths, *path) == paths.end()) paths.push_back(*path);
  }
  return paths;
}

qint64 FileModifiedMs(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  return info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
}

std::vector<CachedProbe> LoadEngineCache() {
  QSettings settings;
  std::vector<CachedProbe> cache;
  const int size = settings.beginReadArray("engines");
  for (int i = 0; i < size; ++i) {
    settings.setArrayIndex(i);
    CachedProbe entry;
    entry.Path = settings.value("path").toString().toStdString();
    entry.ModifiedMs = settings.value("modified").toLongLong();
    entry.Failure = settings.value("failure").toString().toStdString();
    // An empty failure text marks a probe that succeeded, since KeepEngineCache writes that key
    // only for entries without an engine.
    if (entry.Failure.empty()) {
      FoundEngine found;
      found.Path = entry.Path;
      found.Name = settings.value("name").toString().toStdString();
      if (settings.contains("eloMin") && settings.contains("eloMax")) {
        found.EloMin = settings.value("eloMin").toInt();
        found.EloMax = settings.value("eloMax").toInt();
      }
      found.HasSkillLevel = settings.value("skillLevel").toBool();
      entry.Engine = found;
    }
    if (!entry.Path.empty()) cache.push_back(std::move(entry));
  }
  settings.endArray();
  return cache;
}

void KeepEngineCache(const std::vector<CachedProbe>& cache) {
  QSettings settings;
  // The old array goes first, because keys not written again would stay. An entry that failed
  // before and works now would keep its "failure" and be loaded as failed.
  settings.remove("engines");
  settings.beginWriteArray("engines", static_cast<int>(cache.size()));
  for (int i = 0; i < static_cast<int>(cache.size()); ++i) {
    const CachedProbe& entry = cache[static_cast<std::size_t>(i)];
    settings.setArrayIndex(i);
    settings.setValue("path", QString::fromStdString(entry.Path));
    settings.setValue("modified", entry.ModifiedMs);
    if (!entry.Engine) {
      settings.setValue("failure", QString::fromStdString(entry.Failure));
      continue;
    }
    settings.setValue("name", QString::fromStdString(entry.Engine->Name));
    if (entry.Engine->EloMin && entry.Engine->EloMax) {
      settings.setValue("eloMin", *entry.Engine->EloMin);
      settings.setValue("eloMax", *entry.Engine->EloMax);
    }
    settings.setValue("skillLevel", entry.Engine->HasSkillLevel);
  }
  settings.endArray();
}

// The result points into the given cache and holds only while that cache is unchanged. A missing
// file has the time -1, which must not match an entry stored with -1, hence the test for 0 or
// more.
const CachedProbe* FreshEntry(const std::vector<CachedProbe>& cache, const std::string& path) {
  const qint64 modified = FileModifiedMs(path);
  for (const CachedProbe& entry : cache)
    if (entry.Path == path && modified >= 0 && entry.ModifiedMs == modified) return &entry;
  return nullptr;
}

std::vector<CachedProbe> MergedCache(std::vector<CachedProbe> stored,
                                     const std::vector<CachedProbe>& fresh) {
  // With A, B and C stored, B probed afresh and C's file gone, A stays and the new B follows it.
  std::erase_if(stored, [&](const CachedProbe& entry) {
    return FileModifiedMs(entry.Path) < 0 ||
           std::ranges::any_of(fresh, [&](const CachedProbe& f) { return f.Path == entry.Path; });
  });
  stored.insert(stored.end(), fresh.begin(), fresh.end());
  return stored;
}

std::optional<FoundEngine> EngineNamed(const std::vector<CachedProbe>& cache,
                                       std::string_view name) {
  // The first match in cache order wins, and failed probes are passed over.
  for (const CachedProbe& entry : cache) {
    if (!entry.Engine) continue;
    if (SameLetters(std::filesystem::path(entry.Path).filename().string(), name) ||
        SameLetters(entry.Engine->Name, name))
      return entry.Engine;
  }
  return std::nullopt;
}

EngineFinder::EngineFinder(std::vector<std::string> candidates, std::chrono::milliseconds limit,
                           QObject* parent)
    : QObject(parent), candidates_(std::move(candidates)), limit_(limit) {}

EngineFinder::~EngineFinder() {
  {
    std::lock_guard lock(mutex_);
    // Flag and kill share one lock with the started hook. A program already running is killed
    // here; one that starts later finds quitting_ set and is killed by the hook.
    quitting_ = true;
    running_.Kill();
  }
  // The join waits outside the lock, because the worker needs mutex_ to finish. Without a call to
  // Start there is no thread to join.
  if (worker_.joinable()) worker_.join();
}

void EngineFinder::Start() {
  // The settings are read here, on the user-interface thread; the worker only runs programs.
  std::vector<CachedProbe> known = useCache_ ? LoadEngineCache() : std::vector<CachedProbe>{};
  worker_ = std::thread([this, known = std::move(known)]() mutable { Work(std::move(known)); });
}

void EngineFinder::Work(std::vector<CachedProbe> known) {
  for (const std::string& path : candidates_) {
    CachedProbe entry;
    bool probed = false;
    if (const CachedProbe* fresh = FreshEntry(known, path)) {
      entry = *fresh;
    } else {
      entry.Path = path;
      // The time is read before the program runs, so a file replaced during the probe no longer
      // matches its entry and is probed again next time.
      entry.ModifiedMs = FileModifiedMs(path);
      std::string error;
      entry.Engine = ProbeEngine(path, limit_, error, [this](pid_t pid) {
        std::lock_guard lock(mutex_);
        running_.Open(pid);
        if (quitting_) running_.Kill();
      });
      entry.Failure = error;
      probed = true;
    }
    // The lock is held from the test of quitting_ to the post, so the destructor cannot set the
    // flag between the two.
    std::lock_guard lock(mutex_);
    running_.Close();
    if (quitting_) return;
    PostFromThread(this, [this, entry, probed] { Take(entry, probed); });
  }
  PostFromThread(this, [this] {
    // The settings are read again rather than reusing the list from Start, so entries stored in
    // the meantime survive, as do those that ProbeAgain left unread.
    KeepEngineCache(MergedCache(LoadEngineCache(), cache_));
    if (OnDone) OnDone();
  });
}

void EngineFinder::Take(CachedProbe entry, bool probed) {
  if (probed) ++probed_;
  // Failures are kept as well, so a program that does not answer is not run again until its file
  // changes.
  cache_.push_back(entry);
  if (entry.Engine) {
    if (OnFound) OnFound(*entry.Engine);
  } else if (OnFailed) {
    OnFailed(entry.Path, entry.Failure);
  }
}

std::vector<int> EloChoices(const FoundEngine& engine) {
  int low = 0, high = 0;
  if (engine.EloMin && engine.EloMax && *engine.EloMin <= *engine.EloMax) {
    low = *engine.EloMin;
    high = *engine.EloMax;
  } else if (engine.HasSkillLevel) {
    low = 1350;
    high = 2850;
  } else {
    return {};
  }
  std::vector<int> choices;
  // The lower bound is rounded up to a multiple of 100: 1350 gives 1449 / 100 * 100 = 1400, so
  // 1350 to 2850 offers 1400 to 2800, 15 values.
  for (int elo = (low + 99) / 100 * 100; elo <= high; elo += 100) choices.push_back(elo);
  // Bounds of 1410 and 1480 round up to 1500, past the top, which leaves just 1410.
  if (choices.empty()) choices.push_back(low);
  return choices;
}
