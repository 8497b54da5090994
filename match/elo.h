// The strength difference a match result shows, with its uncertainty.
//
// Contract: from the first player's wins, draws and losses (at least one game), EstimateElo gives
// the score s = (W + D/2) / N, the logistic Elo difference -400 log10(1/s - 1), and a 95 %
// interval: the Elo of s -/+ 1.96 standard errors, the standard error being that of the mean of N
// games scored 1, 1/2 or 0 (the trinomial standard deviation over sqrt(N)). Scores of 0 or 1, and
// interval ends beyond them, give -inf or +inf.
#pragma once

struct Tally {
  int Wins = 0, Draws = 0, Losses = 0;
  int Games() const { return Wins + Draws + Losses; }
};

struct EloEstimate {
  double Score = 0.5;
  double Elo = 0, Low = 0, High = 0;
};

EloEstimate EstimateElo(const Tally& tally);
double EloOfScore(double score);
