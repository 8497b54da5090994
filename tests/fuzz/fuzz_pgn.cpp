// Fuzz target: the PGN reader and writer. Whatever the text:
// - every game read holds moves that are legal one after the other from its start, and a game
//   with a fault says where and why;
// - a game read whole is written and read back as one game with the same start and moves, and
//   writing that again gives the same text, whose movetext lines stay within 79 characters;
// - the clock times kept are one per move at most, within 0 and 100 hours, and come back from
//   the written text to the whole second.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/pgn.h"
#include "game/rules.h"
#include "game/time_control.h"
#include "tests/fuzz/fuzz_defaults.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckMovesAreLegal(const PgnGame& game) {
  PositionSnapshot pos = game.Start.Position;
  for (const BoardMove& move : game.Moves) {
    Check(IsLegalByRules(pos, move.From, move.To));
    pos = AfterMove(pos, move);
  }
}

void CheckWrittenAndReadBack(const PgnGame& game) {
  const std::string written = WritePgn(game);
  const std::vector<PgnGame> again = ReadPgn(written);
  Check(again.size() == 1);
  Check(again[0].Error.empty());
  Check(again[0].Start == game.Start);
  Check(again[0].Moves == game.Moves);
  Check(WritePgn(again[0]) == written);
  for (std::size_t i = 0; i < game.Clocks.size(); ++i) {
    const std::optional<int> back =
        i < again[0].Clocks.size() ? again[0].Clocks[i] : std::optional<int>();
    Check(back.has_value() == game.Clocks[i].has_value());
    if (back) Check(*back == *game.Clocks[i] / 1000 * 1000);
  }
  const std::size_t movetext = written.find("\n\n");
  Check(movetext != std::string::npos);
  std::size_t at = movetext + 2;
  while (at < written.size()) {
    const std::size_t end = written.find('\n', at);
    Check(end != std::string::npos && end - at <= 79);
    at = end + 1;
  }
}

}  // namespace

// Run without flags, the fuzzer starts from the games of tests/data/pgn, mutates with the words of
// fuzz_pgn.dict and allows inputs of up to 64 KiB; a flag given on the command line takes
// precedence.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  ApplyDefaultFlags(argc, argv, {"-max_len=65536", "-dict=" BRENVIK_FUZZ_DATA "/fuzz_pgn.dict"},
                    BRENVIK_PGN_DATA);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const PgnGame& game : ReadPgn(text)) {
    CheckMovesAreLegal(game);
    Check(game.Line >= 1);
    Check(game.Clocks.empty() || game.Clocks.size() == game.Moves.size());
    for (const std::optional<int>& ms : game.Clocks) Check(!ms || (*ms >= 0 && *ms <= kMaxClockMs));
    if (!game.Error.empty()) {
      Check(game.Error.starts_with("line "));
      continue;
    }
    CheckWrittenAndReadBack(game);
  }
  return 0;
}
