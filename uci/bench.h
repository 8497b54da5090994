// The bench command: a fixed search of every bench position, the engine's speed and its
// behaviour signature in one run.
//
// Contract: each position is searched to `depth` (1..kMaxBenchDepth) by a newly created engine, so
// the node total depends on nothing but the engine's code and the depth. RunBench writes one line
// per position and then exactly the three closing lines "Total time (ms) : T",
// "Nodes searched  : N" and "Nodes/second    : P".
#pragma once

#include <chrono>
#include <cstdint>

#include "uci/output.h"

inline constexpr int kDefaultBenchDepth = 5;
inline constexpr int kMaxBenchDepth = 8;

struct BenchResult {
  std::uint64_t Nodes = 0;
  std::chrono::microseconds Time{0};
  std::chrono::microseconds SlowestTime{0};  // of the slowest single position
};

BenchResult RunBench(int depth, UciOutput& output);
