#include "uci_client/uci_engine.h"

UciEngine::UciEngine(std::string name, UciLimits limits)
    : name_(std::move(name)), limits_(limits), child_(limits.Grace, limits.MaxLine) {}

template <typename F>
void UciEngine::Talk(F&& f) {
  try {
    f();
  } catch (const UciError&) {
    throw;
  } catch (const std::runtime_error& e) {
    throw UciError(e.what());
  }
}

void UciEngine::Start(const std::vector<std::string>& argv,
                      const std::vector<std::pair<std::string, std::string>>& options) {
  Talk([&] {
    child_.Start(argv);
    child_.WriteLine("uci");
    Await("uciok");
    for (const auto& [name, value] : options) {
      child_.WriteLine("setoption name " + name + " value " + value);
    }
    child_.WriteLine("isready");
    Await("readyok");
  });
}

void UciEngine::NewGame() {
  Talk([&] {
    child_.WriteLine("ucinewgame");
    child_.WriteLine("isready");
    Await("readyok");
  });
}

std::string UciEngine::Search(const std::string& position, const std::string& limits) {
  std::string answer;
  Talk([&] {
    child_.WriteLine(position);
    child_.WriteLine("go " + limits);
    answer = Await("bestmove");
  });
  return answer;
}

// The first line that starts with `word` (as a whole word); earlier lines are skipped.
std::string UciEngine::Await(const std::string& word) {
  const auto deadline = ChildProcess::Clock::now() + limits_.Answer;
  std::size_t read = 0;
  while (true) {
    const std::optional<std::string> line = child_.ReadLine(deadline);
    if (!line) {
      throw UciError("engine '" + name_ + "' gave no '" + word + "' within " +
                     std::to_string(limits_.Answer.count()) + " ms");
    }
    if (line->starts_with(word) && (line->size() == word.size() || (*line)[word.size()] == ' '))
      return *line;
    read += line->size() + 1;
    if (read > limits_.MaxAnswer) {
      throw UciError("engine '" + name_ + "' sent more than " + std::to_string(limits_.MaxAnswer) +
                     " bytes without '" + word + "'");
    }
  }
}
