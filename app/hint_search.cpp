/*
 * Looks for one suggested move on a worker thread and hands it back on the thread that owns the
 * object. Each new ask first cancels and joins the previous worker, so two searches never share
 * the built-in engine. Stale work is dropped twice: by an atomic flag the worker reads, and by an
 * ask number compared when the queued answer runs. Moves from either engine are matched against
 * the legal moves before they are returned.
 */
#include "app/hint_search.h"

#include <chrono>
#include <cstdio>
#include <sstream>

#include <QPointer>

#include "engine/engine.h"
#include "engine/levels.h"
#include "platform/thread_handover.h"
#include "uci_client/uci_engine.h"

namespace {

// Full strength, thinking for one second.
constexpr const char* kStockfishLimits = "movetime 1000";
// How often a Stockfish search looks whether it was cancelled.
constexpr auto kPollSlice = std::chrono::milliseconds(50);

int MasterDepth() {
  // Relies on the level table ending with its strongest entry.
  return engine::kLevels.back().Depth;
}

// The move of a "bestmove e2e4 ponder e7e5" line, if it names one the position allows.
std::optional<BoardMove> BestMoveOf(const std::string& line, const PositionSnapshot& position) {
  std::istringstream words(line);
  std::string word, move;
  words >> word >> move;
  const std::optional<BoardMove> read = UciToMove(move);
  if (!read) return std::nullopt;
  for (const BoardMove& legal : LegalMoves(position)) {
    // UCI writes a promotion in lower case, as in e7e8q, so case is ignored; the legal list's own
    // move is returned, not the parsed one.
    if (legal.From == read->From && legal.To == read->To &&
        LowerCase(legal.Promotion) == LowerCase(read->Promotion))
      return legal;
  }
  return std::nullopt;
}

PositionSnapshot PositionAfter(const FenPosition& start, const std::vector<BoardMove>& moves) {
  PositionSnapshot position = start.Position;
  for (const BoardMove& move : moves) position = AfterMove(position, move);
  return position;
}

}  // namespace

THintSearch::THintSearch(std::optional<std::string> stockfish, QObject* parent)
    : QObject(parent), stockfish_(std::move(stockfish)) {}

THintSearch::~THintSearch() {
  // Cancelling first keeps the join short, and a thread still joinable when destroyed would end
  // the program.
  Cancel();
  StopThread();
}

void THintSearch::Ask(const FenPosition& start, const std::vector<BoardMove>& moves,
                      std::function<void(const THintAnswer&)> done) {
  Cancel();
  StopThread();
  if (!engine_) engine_ = std::make_unique<engine::ChessEngine>();
  // Cleared only after the old worker is joined; any earlier and that search could miss its stop
  // request.
  engine_->StopRequested = false;
  // Cancel has raised the number too: a first ask goes from 0 to 1 to 2 and carries 2, and a later
  // Cancel makes it 3, so answer 2 no longer matches.
  const unsigned ask = ++asks_;
  awaited_ = true;
  cancelled_ = std::make_shared<std::atomic<bool>>(false);
  // The game is captured by copy because the caller's references may be gone before the search
  // ends.
  thread_ = std::thread([this, start, moves, ask, done = std::move(done), cancelled = cancelled_] {
    const THintAnswer answer = Search(start, moves, *cancelled);
    if (*cancelled) return;
    // The object outlives this thread (its destructor joins it), so the call can be queued to
    // it; Qt drops the call with the object if it is destroyed before the call runs.
    PostFromThread(this, [this, ask, answer, done] {
      // A Cancel can still come between the worker's last look at the flag and this call. Both
      // members are used on the owner's thread alone, so they need no lock.
      if (ask != asks_ || !awaited_) return;
      // Cleared before the callback, so that a new Ask made inside it is not marked as finished.
      awaited_ = false;
      done(answer);
    });
  });
}

void THintSearch::Cancel() {
  awaited_ = false;
  ++asks_;
  if (cancelled_) *cancelled_ = true;
  if (engine_) engine_->StopRequested = true;
}

void THintSearch::StopThread() {
  if (thread_.joinable()) thread_.join();
}

THintAnswer THintSearch::Search(const FenPosition& start, const std::vector<BoardMove>& moves,
                                const std::atomic<bool>& cancelled) {
  if (stockfish_) {
    try {
      if (std::optional<BoardMove> move = SearchWithStockfish(start, moves, cancelled))
        return {move, "Stockfish"};
    } catch (const UciError& error) {
      std::fprintf(stderr, "brenvik: the hint falls back to the built-in engine: %s\n",
                   error.what());
    }
    // A cancelled Stockfish search also yields no move, and must not start the built-in one.
    if (cancelled) return {};
  }
  return {SearchBuiltIn(start, moves), "built-in"};
}

std::optional<BoardMove> THintSearch::SearchWithStockfish(const FenPosition& start,
                                                          const std::vector<BoardMove>& moves,
                                                          const std::atomic<bool>& cancelled) {
  UciEngine stockfish("Stockfish", UciLimits{});
  stockfish.Start({*stockfish_}, {});
  std::vector<std::string> played;
  for (const BoardMove& move : moves) played.push_back(MoveToUci(move));
  stockfish.Go(ToFen(start), played, kStockfishLimits);
  std::optional<std::string> answer;
  while (!answer && !cancelled) answer = stockfish.Poll(UciEngine::Clock::now() + kPollSlice);
  stockfish.Quit();
  if (!answer) return std::nullopt;
  return BestMoveOf(*answer, PositionAfter(start, moves));
}

std::optional<BoardMove> THintSearch::SearchBuiltIn(const FenPosition& start,
                                                    const std::vector<BoardMove>& moves) {
  // Two moves give three positions: the third is searched and the first two become the history.
  std::vector<PositionSnapshot> earlier{start.Position};
  for (const BoardMove& move : moves) earlier.push_back(AfterMove(earlier.back(), move));
  const PositionSnapshot position = earlier.back();
  earlier.pop_back();
  engine_->ReadBoard(position);
  engine_->SetGameHistory(std::move(earlier));
  engine_->Think(MasterDepth());
  if (engine_->StopRequested) return std::nullopt;
  // Written as a UCI line to pass the same legality check, which yields nothing when the position
  // has no legal move.
  const std::string best = "bestmove " + engine::ToLongAlgebraic(engine_->PV[0][0]);
  return BestMoveOf(best, position);
}
