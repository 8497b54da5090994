// A UCI engine as a player: the engine client of uci_client/, one search per move.
#include <memory>

#include "match/player.h"
#include "uci_client/uci_engine.h"

namespace {

// Adapts UciEngine to Player. Calls that talk to the engine go through Talk, so a UciError reaches
// the match as a PlayerError.
class UciPlayer : public Player {
 public:
  explicit UciPlayer(const PlayerSetup& setup)
      : setup_(setup),
        engine_(setup.Name, {.Handshake = std::chrono::milliseconds(setup.TimeoutMs),
                             .Answer = std::chrono::milliseconds(setup.TimeoutMs)}) {
    // A failed start throws out of the constructor, so no player without a running engine is
    // handed out.
    Talk([&] { engine_.Start(setup.Command, setup.Options); });
  }

  void NewGame() override {
    Talk([&] { engine_.NewGame(); });
  }

  BoardMove Choose(const PositionSnapshot&, const std::vector<std::string>& moves) override {
    std::string answer;
    Talk([&] { answer = engine_.Search("", moves, setup_.Go); });
    // The move follows the nine characters of "bestmove ". In "bestmove e2e4 ponder e7e5" the next
    // blank is at 13, so four characters are taken; with no blank, end is npos and substr takes
    // the rest. A shorter answer becomes empty text, which UciToMove rejects.
    const std::size_t end = answer.find(' ', 9);
    const std::string text = answer.size() > 9 ? answer.substr(9, end - 9) : "";
    const std::optional<BoardMove> move = UciToMove(text);
    if (!move) throw PlayerError("engine '" + setup_.Name + "' answered '" + answer + "'");
    return *move;
  }

 private:
  template <typename F>
  void Talk(F&& f) {
    try {
      f();
    } catch (const UciError& e) {
      throw PlayerError(e.what());
    }
  }

  PlayerSetup setup_;
  UciEngine engine_;
};

}  // namespace

std::unique_ptr<Player> MakeUciPlayer(const PlayerSetup& setup) {
  return std::make_unique<UciPlayer>(setup);
}
