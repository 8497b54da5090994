// Fuzz target: the FEN reader and the "position" command with its moves. Whatever the text, they
// must not fail in memory, and a position they accept must be written out and read back alike.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "uci/fen.h"
#include "uci/position_command.h"
#include "uci/words.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto board = std::make_unique<engine::ChessEngine>();
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  PositionSnapshot position;
  std::string error;
  if (ParseFen(text, position, error)) {
    const std::string written = ToFen(position);
    PositionSnapshot again;
    Require(ParseFen(written, again, error));
    Require(ToFen(again) == written);
  }

  // The same text as the arguments of "position"; "position fen" and "position startpos moves"
  // prefixes let the fuzzer reach the move list quickly.
  const std::vector<std::string_view> words = SplitWords(text);
  PositionSnapshot played;
  if (ReadPositionCommand(words, *board, played, error)) {
    Require(ParseFen(ToFen(played), position, error));
  }
  return 0;
}
