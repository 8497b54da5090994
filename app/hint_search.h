// THintSearch: the move to suggest to a person who asks for a hint, searched apart from the board's
// engine: by Stockfish at full strength for one second when it is installed, else by the built-in
// engine at MASTER's depth.
//
// Contract:
// - Create it, call it and destroy it on the user-interface thread. The search runs on a thread
//   of its own, never the board's engine thread, and each search is a new one: Stockfish is
//   started for it and ended after it.
// - Ask starts a search of the position after the game's moves and returns at once. Stockfish is
//   given the game as "position fen <start> moves <moves>"; the built-in engine gets the earlier
//   positions for its repetition guard. `done` runs later on the user-interface thread, by a
//   queued call, with the answer, unless a later Ask, Cancel or the destructor came first: those
//   drop it, so an answer is never delivered for a position that is no longer asked about.
// - A Stockfish that fails (cannot start, dies, does not answer in time) gives way to the built-in
//   engine for that search; the answer says which engine found the move.
// - Cancel stops the running search without waiting for it; the destructor stops it and joins its
//   thread (the built-in engine stops at once, Stockfish within a twentieth of a second and is
//   then ended), so the window's teardown neither hangs nor leaves a child behind.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QObject>

#include "game/fen.h"
#include "game/san.h"

namespace engine {
class ChessEngine;
}

struct THintAnswer {
  std::optional<BoardMove> Move;  // nothing when the position has no move
  std::string Engine;             // "Stockfish" or "built-in"
};

class THintSearch final : public QObject {
 public:
  // The program of Stockfish, or nothing for the built-in engine alone.
  explicit THintSearch(std::optional<std::string> stockfish, QObject* parent = nullptr);
  ~THintSearch() override;

  // The game from its start: the position searched is the one after all of `moves`.
  void Ask(const FenPosition& start, const std::vector<BoardMove>& moves,
           std::function<void(const THintAnswer&)> done);
  void Cancel();
  // Whether an answer is awaited (asked, and neither delivered nor dropped).
  bool Searching() const { return awaited_; }
  const std::optional<std::string>& Stockfish() const { return stockfish_; }

 private:
  // The thread's work: Stockfish first when there is one, else (or when it fails) the built-in
  // engine.
  THintAnswer Search(const FenPosition& start, const std::vector<BoardMove>& moves,
                     const std::atomic<bool>& cancelled);
  std::optional<BoardMove> SearchWithStockfish(const FenPosition& start,
                                               const std::vector<BoardMove>& moves,
                                               const std::atomic<bool>& cancelled);
  std::optional<BoardMove> SearchBuiltIn(const FenPosition& start,
                                         const std::vector<BoardMove>& moves);
  void StopThread();

  std::optional<std::string> stockfish_;
  std::unique_ptr<engine::ChessEngine> engine_;  // made on the first built-in search
  std::thread thread_;
  std::shared_ptr<std::atomic<bool>> cancelled_;  // the running search's
  unsigned asks_ = 0;  // the answer of ask number asks_ alone is delivered
  bool awaited_ = false;
};
