/*
 * Turns a match tally into a score, its Elo difference and an interval around it.
 */
#include "match/elo.h"

#include <cmath>
#include <limits>

double EloOfScore(double score) {
  // These two tests keep the division and the logarithm defined, also for interval ends outside 0
  // to 1.
  if (score <= 0) return -std::numeric_limits<double>::infinity();
  if (score >= 1) return std::numeric_limits<double>::infinity();
  return -400.0 * std::log10(1.0 / score - 1.0);
}

EloEstimate EstimateElo(const Tally& t) {
  const double n = t.Games();
  const double s = (t.Wins + 0.5 * t.Draws) / n;
  // One win, two draws and one loss give s = 0.5 and variance (0.25 + 0 + 0.25) / 4 = 0.125.
  const double variance =
      (t.Wins * (1 - s) * (1 - s) + t.Draws * (0.5 - s) * (0.5 - s) + t.Losses * s * s) / n;
  const double margin = 1.96 * std::sqrt(variance / n);
  return EloEstimate{s, EloOfScore(s), EloOfScore(s - margin), EloOfScore(s + margin)};
}
