// The built-in engine as a player: the game's own way of searching, a fixed depth per move.
#include <memory>

#include "engine/engine.h"
#include "match/player.h"

namespace {

class EnginePlayer : public Player {
 public:
  explicit EnginePlayer(int depth) : depth_(depth) {}

  void NewGame() override { engine_ = std::make_unique<engine::ChessEngine>(); }

  BoardMove Choose(const PositionSnapshot& position, const std::vector<std::string>&) override {
    if (!engine_) NewGame();
    engine_->ReadBoard(position);
    engine_->Think(depth_);
    // The engine's squares are the game's ordinals less one; its promotion codes 1..4 are N..Q.
    const engine::EngineMove m = engine_->PV[0][0];
    BoardMove move{static_cast<Square>(m.From + 1), static_cast<Square>(m.To + 1), 0};
    if (m.Promote >= 1 && m.Promote <= 4) move.Promotion = "NBRQ"[m.Promote - 1];
    return move;
  }

 private:
  int depth_;
  std::unique_ptr<engine::ChessEngine> engine_;  // about 1 MB: on the heap
};

}  // namespace

std::unique_ptr<Player> MakeEnginePlayer(int depth) {
  return std::make_unique<EnginePlayer>(depth);
}
