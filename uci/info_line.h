// The "info" line written after every completed iteration of a search.
//
// Contract: `nodes` counts every node since the "go", `elapsed` is the time since the "go"; the
// score is the root value for the side to move. Values within kMaxPly of the mate score are
// written as "mate M" in moves: positive when the side to move mates, 0 or negative when it is
// mated. The "pv" part is left out when the line is empty (the side to move has no move).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/engine.h"

std::string ScoreText(std::int32_t score);

std::string InfoLine(const engine::SearchIteration& iteration, std::uint64_t nodes,
                     std::chrono::milliseconds elapsed);
