#include "uci/info_line.h"

#include <algorithm>

std::string ScoreText(std::int32_t score) {
  using engine::kMateScore;
  using engine::kMaxPly;
  if (score >= kMateScore - kMaxPly) {
    const int plies = kMateScore - score;  // the mated side moves at this ply: an odd number
    return "mate " + std::to_string((plies + 1) / 2);
  }
  if (score <= -kMateScore + kMaxPly) {
    const int plies = score + kMateScore;  // 0 when mated at the root, else even
    return "mate " + std::to_string(-(plies / 2));
  }
  return "cp " + std::to_string(score);
}

std::string InfoLine(const engine::SearchIteration& iteration, std::uint64_t nodes,
                     std::chrono::milliseconds elapsed) {
  const std::int64_t ms = elapsed.count();
  const std::uint64_t nps =
      nodes * 1000 / static_cast<std::uint64_t>(std::max<std::int64_t>(ms, 1));
  std::string line = "info depth " + std::to_string(iteration.Depth) + " score " +
                     ScoreText(iteration.Score) + " nodes " + std::to_string(nodes) + " time " +
                     std::to_string(ms) + " nps " + std::to_string(nps);
  if (!iteration.PV.empty()) line += " pv";
  // Appended piece by piece: `" " + text` makes GCC 12 warn falsely (-Wrestrict) in Release.
  for (engine::EngineMove m : iteration.PV) line.append(" ").append(engine::ToLongAlgebraic(m));
  return line;
}
