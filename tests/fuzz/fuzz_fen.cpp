// Fuzz target: the FEN reader and writer, the test for play and the SAN reader and writer. The
// first line of the input is read as a FEN, every word of the other lines as SAN in that position.
// - A FEN the reader accepts is written and read back to the same position and the same text; one
//   it refuses gets a reason.
// - In a position that can be played: the game set up there holds it; every legal move has its own
//   SAN, which reads back to that move; the position after each move can still be played.
// - A SAN word names a legal move or gets a reason.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/chess_game.h"
#include "game/fen.h"
#include "game/rules.h"
#include "game/san.h"
#include "tests/fuzz/fuzz_defaults.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

bool SamePosition(const PositionSnapshot& a, const PositionSnapshot& b) {
  return std::string_view(a.Board.data() + 1, kSquareCount) ==
             std::string_view(b.Board.data() + 1, kSquareCount) &&
         a.WhiteToMove == b.WhiteToMove && a.CastlingAllowed == b.CastlingAllowed &&
         a.EnPassant == b.EnPassant;
}

void CheckPlayablePosition(const FenPosition& fen) {
  static ChessGame game;
  std::string error;
  Check(game.SetUpPosition(fen, error));
  Check(SamePosition(game.Snapshot(), fen.Position));
  std::set<std::string> written;
  for (const BoardMove& move : LegalMoves(fen.Position)) {
    const std::string san = MoveToSan(fen.Position, move);
    Check(written.insert(san).second);
    Check(SanToMove(fen.Position, san) == move);
    Check(CheckPlayable(FenPosition{AfterMove(fen.Position, move), 0, 1}, error));
  }
}

void CheckSanWord(const PositionSnapshot& pos, std::string_view word) {
  std::string error;
  const std::optional<BoardMove> move = SanToMove(pos, word, error);
  if (!move) {
    Check(!error.empty());
    return;
  }
  Check(IsLegalByRules(pos, move->From, move->To));
}

}  // namespace

// Run without flags, the fuzzer starts from the positions of fuzz_fen_seeds/ and mutates with the
// words of fuzz_fen.dict; a flag given on the command line takes precedence.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  ApplyDefaultFlags(argc, argv, {"-dict=" BRENVIK_FUZZ_DATA "/fuzz_fen.dict"},
                    BRENVIK_FUZZ_DATA "/fuzz_fen_seeds");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t lineEnd = std::min(text.find('\n'), text.size());
  const std::string_view line = text.substr(0, lineEnd);

  FenPosition fen;
  std::string error;
  if (!ParseFen(line, fen, error)) {
    Check(!error.empty());
    return 0;
  }
  const std::string written = ToFen(fen);
  FenPosition again;
  Check(ParseFen(written, again, error));
  Check(again == fen);
  Check(ToFen(again) == written);

  if (CheckPlayable(fen, error)) CheckPlayablePosition(fen);
  std::string_view rest = text.substr(lineEnd);
  while (!rest.empty()) {
    const std::size_t start = rest.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) break;
    rest.remove_prefix(start);
    const std::size_t end = std::min(rest.find_first_of(" \t\r\n"), rest.size());
    CheckSanWord(fen.Position, rest.substr(0, end));
    rest.remove_prefix(end);
  }
  return 0;
}
