// The built-in engine as a player: the game's own way of searching, a fixed depth per move, with
// the game's earlier positions handed to the engine as the board hands them.
#include <algorithm>
#include <memory>

#include "engine/engine.h"
#include "game/fen.h"
#include "match/player.h"

namespace {

class EnginePlayer : public Player {
 public:
  explicit EnginePlayer(int depth) : depth_(depth) {}

  void NewGame() override {
    engine_ = std::make_unique<engine::ChessEngine>();
    game_ = std::make_unique<engine::ChessEngine>();
    game_->ReadBoard(InitialFenPosition().Position);
    played_.clear();
    earlier_.clear();
  }

  BoardMove Choose(const PositionSnapshot& position,
                   const std::vector<std::string>& moves) override {
    if (!engine_) NewGame();
    FollowGame(moves);
    engine_->ReadBoard(position);
    engine_->SetGameHistory(earlier_);
    engine_->Think(depth_);
    // The engine's squares are the game's ordinals less one; its promotion codes 1..4 are N..Q.
    const engine::EngineMove m = engine_->PV[0][0];
    BoardMove move{static_cast<Square>(m.From + 1), static_cast<Square>(m.To + 1), 0};
    if (m.Promote >= 1 && m.Promote <= 4) move.Promotion = PieceLetters[m.Promote];
    return move;
  }

 private:
  // Plays the game's moves not yet played on game_, keeping each position they leave in earlier_.
  // The moves of one game only grow between two calls; anything else starts the replay afresh.
  void FollowGame(const std::vector<std::string>& moves) {
    if (moves.size() < played_.size() ||
        !std::equal(played_.begin(), played_.end(), moves.begin())) {
      game_->ReadBoard(InitialFenPosition().Position);
      played_.clear();
      earlier_.clear();
    }
    for (std::size_t i = played_.size(); i < moves.size(); ++i) {
      const std::vector<engine::EngineMove> legal = game_->LegalMoves();
      const auto move = std::find_if(legal.begin(), legal.end(), [&](engine::EngineMove m) {
        return engine::ToLongAlgebraic(m) == moves[i];
      });
      // A move the engine cannot follow (the game checks legality, not this player) leaves the
      // search without a history rather than with a wrong one.
      if (move == legal.end()) {
        earlier_.clear();
        return;
      }
      earlier_.push_back(game_->Snapshot());
      game_->PlayMove(*move);
      played_.push_back(moves[i]);
    }
  }

  int depth_;
  std::unique_ptr<engine::ChessEngine> engine_;  // about 1 MB each: on the heap
  std::unique_ptr<engine::ChessEngine> game_;    // follows the game's moves for its positions
  std::vector<std::string> played_;              // the moves game_ has played
  std::vector<PositionSnapshot> earlier_;        // the positions each of them left
};

}  // namespace

std::unique_ptr<Player> MakeEnginePlayer(int depth) {
  return std::make_unique<EnginePlayer>(depth);
}
