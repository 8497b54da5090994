// A UCI engine as a player, spoken to over pipes: handshake, options, one search per move.
#include <memory>

#include "match/child_process.h"
#include "match/player.h"

namespace {

class UciPlayer : public Player {
 public:
  explicit UciPlayer(const PlayerSetup& setup) : setup_(setup) {
    try {
      engine_.Start(setup.Command);
      engine_.WriteLine("uci");
      Await("uciok");
      for (const auto& [name, value] : setup.Options) {
        engine_.WriteLine("setoption name " + name + " value " + value);
      }
      engine_.WriteLine("isready");
      Await("readyok");
    } catch (const std::runtime_error& e) {
      throw PlayerError(e.what());
    }
  }

  void NewGame() override {
    Talk([&] {
      engine_.WriteLine("ucinewgame");
      engine_.WriteLine("isready");
      Await("readyok");
    });
  }

  BoardMove Choose(const PositionSnapshot&, const std::vector<std::string>& moves) override {
    std::string position = "position startpos";
    if (!moves.empty()) position += " moves";
    for (const std::string& m : moves) position.append(" ").append(m);
    std::string answer;
    Talk([&] {
      engine_.WriteLine(position);
      engine_.WriteLine("go " + setup_.Go);
      answer = Await("bestmove");
    });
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
    } catch (const PlayerError&) {
      throw;
    } catch (const std::runtime_error& e) {
      throw PlayerError(e.what());
    }
  }

  // The first line that starts with `word` (as a whole word); earlier lines are skipped.
  std::string Await(const std::string& word) {
    const auto deadline = ChildProcess::Clock::now() + std::chrono::milliseconds(setup_.TimeoutMs);
    while (true) {
      const std::optional<std::string> line = engine_.ReadLine(deadline);
      if (!line) {
        throw PlayerError("engine '" + setup_.Name + "' gave no '" + word + "' within " +
                          std::to_string(setup_.TimeoutMs) + " ms");
      }
      if (line->starts_with(word) && (line->size() == word.size() || (*line)[word.size()] == ' '))
        return *line;
    }
  }

  PlayerSetup setup_;
  ChildProcess engine_;
};

}  // namespace

std::unique_ptr<Player> MakeUciPlayer(const PlayerSetup& setup) {
  return std::make_unique<UciPlayer>(setup);
}
