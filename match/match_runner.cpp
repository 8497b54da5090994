/*
 * Plays a match on several threads and adds up its results. RunMatch makes one MatchState and
 * starts the workers in Work, where each takes game numbers from a shared atomic counter, plays
 * the games with its own players and hands them to Record. Record holds the mutex while it updates
 * the tally and writes to the streams. Result takes no lock, so it must be called only after all
 * workers are joined; SummaryText then formats what it returns.
 */
#include "match/match_runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>

#include "match/pgn.h"

namespace {

// The date is in UTC. With a year of four digits the text takes ten characters and a terminator,
// which fits the buffer.
std::string TodayPgnDate() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[16];
  std::strftime(text, sizeof text, "%Y.%m.%d", &utc);
  return text;
}

// The + flag gives positive numbers a sign too: 12.34 becomes "+12.3". Infinities get a fixed
// spelling.
std::string Signed(double value) {
  if (std::isinf(value)) return value > 0 ? "+inf" : "-inf";
  char text[32];
  std::snprintf(text, sizeof text, "%+.1f", value);
  return text;
}

// The shared state of one match's workers.
class MatchState {
 public:
  // The date is read once, so a match that runs past midnight has the same date in every game.
  explicit MatchState(const MatchConfig& config) : config_(config), date_(TodayPgnDate()) {}

  void Work() {
    std::unique_ptr<Player> first, second;
    while (!failed_) {
      // The atomic increment gives each worker a different number. The counter runs past Games as
      // the workers find nothing left and leave.
      const int i = next_++;
      if (i >= config_.Games) break;
      try {
        // Players are made inside the try, so a PlayerError while making one ends the match like
        // an error during play. They are then kept for the worker's later games, with NewGame
        // called before each.
        if (!first) first = MakePlayer(config_.First);
        if (!second) second = MakePlayer(config_.Second);
        first->NewGame();
        second->NewGame();
        // Games 0 and 1 use opening 0, games 2 and 3 opening 1; with three openings, game 6 starts
        // again at opening 0.
        const Opening& opening = config_.Openings[(i / 2) % config_.Openings.size()];
        const bool firstWhite = i % 2 == 0;
        const Seat a{first.get(), config_.First.Name}, b{second.get(), config_.Second.Name};
        Record(i, firstWhite,
               PlayGame(opening, firstWhite ? a : b, firstWhite ? b : a, config_.MaxPlies));
      } catch (const PlayerError& e) {
        std::lock_guard lock(mutex_);
        // Several workers may fail before they see failed_; only the first text is kept.
        if (result_.Error.empty()) result_.Error = e.what();
        failed_ = true;
      }
    }
  }

  MatchResult Result() {
    // Progress in place leaves the cursor at the end of its line, so a line break is needed before
    // other output.
    if (config_.Progress && config_.ProgressInPlace && finished_ > 0) *config_.Progress << "\n";
    return result_;
  }

 private:
  void Record(int i, bool firstWhite, const PlayedGame& game) {
    std::lock_guard lock(mutex_);
    Tally& t = result_.First;
    if (game.Result == kDrawResult) {
      ++t.Draws;
    } else if ((game.Result == kWhiteWonResult) == firstWhite) {
      // Reached when White won and the first player had White, or when White did not win and the
      // first player had Black.
      ++t.Wins;
    } else {
      ++t.Losses;
    }
    ++result_.Endings[game.How];
    // Material is counted from White's side, so abs catches a lead of either colour.
    if (game.How == GameOutcome::Threefold && std::abs(game.Material) >= 3) {
      ++result_.RepetitionsAhead;
    }
    // Counts games in the order they end, while the PGN round is i + 1, so rounds may be written
    // out of order.
    ++finished_;
    if (config_.Pgn) {
      const std::string& firstName = config_.First.Name;
      const std::string& secondName = config_.Second.Name;
      const PgnHeader header{config_.Event,
                             "?",
                             date_,
                             i + 1,
                             firstWhite ? firstName : secondName,
                             firstWhite ? secondName : firstName};
      *config_.Pgn << PgnText(header, game) << std::flush;
    }
    // In place, every game; on a log, about every tenth of the match and the last game.
    const int step = std::max(1, config_.Games / 10);
    // With 25 games step is 2, so a log gets a line after games 2, 4 and so on to 24, and after
    // 25. The lower bound of 1 above avoids a remainder by zero in matches of fewer than ten
    // games.
    const bool due = config_.ProgressInPlace || finished_ % step == 0 || finished_ == config_.Games;
    if (config_.Progress && due) {
      *config_.Progress << (config_.ProgressInPlace ? "\r" : "") << "game " << finished_ << "/"
                        << config_.Games << "  " << config_.First.Name << " +" << t.Wins << " ="
                        << t.Draws << " -" << t.Losses << (config_.ProgressInPlace ? "" : "\n")
                        << std::flush;
    }
  }

  // A reference, so the caller's config must outlive this object.
  const MatchConfig& config_;
  const std::string date_;
  std::atomic<int> next_{0};
  // Read by Work without the mutex, hence atomic.
  std::atomic<bool> failed_{false};
  std::mutex mutex_;  // guards result_, finished_ and the two streams
  MatchResult result_;
  int finished_ = 0;
};

}  // namespace

MatchResult RunMatch(const MatchConfig& config) {
  MatchState state(config);
  std::vector<std::thread> workers;
  // No more threads than games, but at least one; with no games that worker leaves at once.
  const int count = std::max(1, std::min(config.Concurrency, config.Games));
  for (int w = 0; w < count; ++w) workers.emplace_back([&] { state.Work(); });
  // The threads use state by reference, so all must end before its result is read and before it is
  // destroyed.
  for (std::thread& t : workers) t.join();
  return state.Result();
}

std::string SummaryText(const MatchConfig& config, const MatchResult& result) {
  const Tally& t = result.First;
  std::string text = "First: " + config.First.Name + "\nSecond: " + config.Second.Name +
                     "\nGames: " + std::to_string(t.Games()) + "\nWins: " + std::to_string(t.Wins) +
                     "\nDraws: " + std::to_string(t.Draws) +
                     "\nLosses: " + std::to_string(t.Losses) + "\n";
  // Without a finished game the score would divide by zero, so these lines are left out.
  if (t.Games() > 0) {
    const EloEstimate e = EstimateElo(t);
    char score[32];
    std::snprintf(score, sizeof score, "%.1f %%", 100 * e.Score);
    text += std::string("Score: ") + score + "\nElo difference: " + Signed(e.Elo) +
            "\nElo 95 % low: " + Signed(e.Low) + "\nElo 95 % high: " + Signed(e.High) + "\n";
  }
  // Endings holds only the kinds that occurred; a kind that is missing counts as 0.
  const auto count = [&](GameOutcome how) {
    const auto found = result.Endings.find(how);
    return found == result.Endings.end() ? 0 : found->second;
  };
  const auto line = [&](const std::string& what, int n) {
    return what + ": " + std::to_string(n) + "\n";
  };
  text += line("Decisive by checkmate",
               count(GameOutcome::WhiteMates) + count(GameOutcome::BlackMates)) +
          line("Draws by threefold repetition", count(GameOutcome::Threefold)) +
          line("Repetition draws with a side 3+ pawns ahead", result.RepetitionsAhead) +
          line("Draws by stalemate", count(GameOutcome::Stalemate)) +
          line("Draws by dead position", count(GameOutcome::DeadPosition)) +
          line("Draws by fifty-move rule", count(GameOutcome::FiftyMoves)) +
          line("Draws by ply limit (" + std::to_string(config.MaxPlies) + ")",
               count(GameOutcome::Ongoing)) +
          "Elo formula: logistic Elo of the score; 95 % interval from the trinomial standard "
          "error of the mean score\n";
  return text;
}
