// The engine programs the game offers: the UCI engines Debian packages, found by their usual
// program names, each probed once per version of its file, the answers kept in the settings.
//
// Contract:
// - ProbeEngine runs a program (no shell), waits up to `limit` for "uciok", reads its "id name"
//   and the options that set its strength, and ends it before returning: the engine, or nothing
//   with a one-line reason in `error`.
// - EngineCandidates: each of kEngineProgramNames that FindProgram finds, once per path.
// - The cache (LoadEngineCache, KeepEngineCache) lives in the settings' "engines" array: for each
//   path, the modification time probed and what the probe found, or its failure. CachedProbe
//   gives the entry of a path whose file has not changed since (same modification time).
// - EngineFinder (user-interface thread) probes the candidates on a thread of its own: those the
//   cache knows are not run again; each result comes to OnFound or OnFailed on the user-interface
//   thread, and the cache is kept once all are done (OnDone): its entries replace those of the
//   same paths in the settings, whose other entries stay while their files exist. With
//   ProbeAgain() it runs every candidate whatever the cache says (a program the player chose).
//   Destroying it ends a probe still running at once (the program is killed); no callback runs
//   after.
// - EngineNamed finds an engine of the cache by its program's file name or its "id name" (any
//   case).
#pragma once

#include <sys/types.h>

#include <array>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <QObject>
#include <QtGlobal>

#include "uci_client/process_handle.h"

struct FoundEngine {
  std::string Path;
  std::string Name;                   // its "id name", or the file's name when it gave none
  std::optional<int> EloMin, EloMax;  // with UCI_LimitStrength and UCI_Elo
  bool HasSkillLevel = false;
  bool operator==(const FoundEngine&) const = default;
};

inline constexpr std::array<std::string_view, 5> kEngineProgramNames{"stockfish", "ethereal-chess",
                                                                     "glaurung", "fruit", "toga2"};

// `started` is told the program's process id as soon as it runs (see UciEngine::SetStartedHook).
std::optional<FoundEngine> ProbeEngine(const std::string& path, std::chrono::milliseconds limit,
                                       std::string& error, std::function<void(pid_t)> started = {});
std::vector<std::string> EngineCandidates();

struct CachedProbe {
  std::string Path;
  qint64 ModifiedMs = 0;  // the file's modification time, in ms since the epoch
  std::optional<FoundEngine> Engine;
  std::string Failure;  // why the probe failed, when Engine is empty
};
std::vector<CachedProbe> LoadEngineCache();
void KeepEngineCache(const std::vector<CachedProbe>& cache);
// The Elo values the panel offers for an engine, lowest first: the multiples of 100 within its
// UCI_Elo bounds (just its lower bound when no multiple lies between them), or, for an engine
// with only "Skill Level", within 1350..2850, the range the level is scaled over; none for an
// engine that cannot be weakened. Full strength is offered besides, after the highest.
std::vector<int> EloChoices(const FoundEngine& engine);

// The file's modification time, or -1 when it cannot be read.
qint64 FileModifiedMs(const std::string& path);
const CachedProbe* FreshEntry(const std::vector<CachedProbe>& cache, const std::string& path);
// The stored cache with the fresh entries in place of those of their paths; stored entries whose
// files are gone are dropped.
std::vector<CachedProbe> MergedCache(std::vector<CachedProbe> stored,
                                     const std::vector<CachedProbe>& fresh);
std::optional<FoundEngine> EngineNamed(const std::vector<CachedProbe>& cache,
                                       std::string_view name);

class EngineFinder final : public QObject {
 public:
  EngineFinder(std::vector<std::string> candidates, std::chrono::milliseconds limit,
               QObject* parent = nullptr);
  ~EngineFinder() override;
  void ProbeAgain() { useCache_ = false; }
  void Start();

  std::function<void(const FoundEngine&)> OnFound;
  std::function<void(const std::string& path, const std::string& why)> OnFailed;
  std::function<void()> OnDone;
  // How many programs were run so far (the rest came from the cache).
  int Probed() const { return probed_; }

 private:
  void Work(std::vector<CachedProbe> known);
  void Take(CachedProbe entry, bool probed);

  std::vector<std::string> candidates_;
  std::chrono::milliseconds limit_;
  bool useCache_ = true;
  std::mutex mutex_;
  bool quitting_ = false;
  // The program being probed, guarded by mutex_: killed through this hold rather than by its
  // id, which the client frees when it reaps a program that died.
  ProcessHandle running_;
  int probed_ = 0;
  std::vector<CachedProbe> cache_;  // what is known, kept when all are done
  std::thread worker_;
};
