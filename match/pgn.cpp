#include "match/pgn.h"

namespace {

std::string Tag(const char* name, const std::string& value) {
  std::string escaped;
  for (char c : value) {
    if (c == '"' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return std::string("[") + name + " \"" + escaped + "\"]\n";
}

}  // namespace

std::string PgnText(const PgnHeader& h, const PlayedGame& game) {
  const bool adjudicated = game.How == GameOutcome::Ongoing;
  std::string text = Tag("Event", h.Event) + Tag("Site", h.Site) + Tag("Date", h.Date) +
                     Tag("Round", std::to_string(h.Round)) + Tag("White", h.White) +
                     Tag("Black", h.Black) + Tag("Result", game.Result) +
                     Tag("Termination", adjudicated ? "adjudication" : "normal") + "\n";
  std::string line;
  const auto put = [&](const std::string& token) {
    if (!line.empty() && line.size() + 1 + token.size() > 79) {
      text += line + "\n";
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += token;
  };
  for (std::size_t i = 0; i < game.San.size(); ++i) {
    if (i % 2 == 0) put(std::to_string(i / 2 + 1) + ".");
    put(game.San[i]);
  }
  put(std::string("{") + EndingText(game.How) + "}");
  put(game.Result);
  return text + line + "\n\n";
}
