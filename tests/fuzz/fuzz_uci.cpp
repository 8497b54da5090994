// Fuzz target: whole UCI conversations. The input is split into lines, which a new session handles
// one by one as if a GUI had sent them, up to "quit". Whatever the lines, the session must not fail
// in memory, must answer every "go" (but "go perft") with exactly one "bestmove", and a position
// that "position" accepts must be written out as a FEN and read back alike.
//
// Every search stays small, so that one input runs in milliseconds and the same input covers the
// same code: each "go" gets "depth 2 nodes 400" appended (a limit given later overrides an earlier
// one, and an "infinite" search still waits for the "stop", a new command or the end of the input),
// "go perft" is cut to depth 1, and a "bench" that would run is left out (it searches its own fixed
// positions; its refusals stay in). Long inputs are allowed by default, since a command as long as
// a whole game's moves or a long "searchmoves" list is ordinary input.
#include <sanitizer/allocator_interface.h>
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/words.h"
#include "tests/fuzz/fuzz_defaults.h"
#include "uci/bench.h"
#include "uci/fen.h"
#include "uci/position_command.h"
#include "uci/session.h"

namespace {

constexpr std::string_view kSearchBound = " depth 2 nodes 400";
constexpr std::int64_t kPerftDepth = 1;

void Require(bool condition) {
  if (!condition) std::abort();
}

// The command with its search cut down as the header describes, or nothing for a command left as
// it is.
std::optional<std::string> Bounded(std::string_view line,
                                   const std::vector<std::string_view>& words) {
  std::int64_t depth = 0;
  if (words[0] == "go" && words.size() == 3 && words[1] == "perft" &&
      ReadInteger(words[2], depth) && depth > kPerftDepth && depth <= kMaxPerftDepth)
    return "go perft " + std::to_string(kPerftDepth);
  if (words[0] == "go" && (words.size() < 2 || words[1] != "perft"))
    return std::string(line) + std::string(kSearchBound);
  if (words[0] == "bench" &&
      (words.size() == 1 || (words.size() == 2 && ReadInteger(words[1], depth) && depth >= 1 &&
                             depth <= kMaxBenchDepth)))
    return "";
  return std::nullopt;
}

// A FEN the reader accepts is written out and read back to the same text.
void CheckFenRoundTrip(std::string_view fen) {
  PositionSnapshot position;
  std::string error;
  if (!ParseFen(fen, position, error)) return;
  const std::string written = ToFen(position);
  PositionSnapshot again;
  Require(ParseFen(written, again, error));
  Require(ToFen(again) == written);
}

void CheckPositionCommand(const std::vector<std::string_view>& words) {
  static const auto board = std::make_unique<engine::ChessEngine>();
  const std::span<const std::string_view> arguments(words.begin() + 1, words.end());
  if (arguments.size() >= 2 && arguments[0] == "fen") {
    const auto moves = std::find(arguments.begin(), arguments.end(), "moves");
    CheckFenRoundTrip(JoinWords({arguments.begin() + 1, moves}));
  }
  PositionSnapshot played;
  std::string error;
  if (ReadPositionCommand(arguments, *board, played, error)) {
    PositionSnapshot again;
    Require(ParseFen(ToFen(played), again, error));
  }
}

int CountLinesStartingWith(const std::string& text, std::string_view prefix) {
  int count = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) count += line.starts_with(prefix);
  return count;
}

}  // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRENVIK_FUZZ_KEEPS_BLOCKS
#endif
#endif

#ifdef BRENVIK_FUZZ_KEEPS_BLOCKS
// Under the address sanitizer every block as large as an engine (about a megabyte; each session
// makes two) is freshly mapped memory, and its page faults cost more than a whole conversation.
// Such blocks are kept for the next session instead, poisoned while they wait, so that a use after
// free is still caught.
namespace {

constexpr std::size_t kKeptBlockSize = std::size_t{1} << 19;
struct KeptBlock {
  void* Address;
  std::size_t Size;
};
std::mutex keptMutex;
std::array<KeptBlock, 8> kept;
std::size_t keptCount = 0;

}  // namespace

void* operator new(std::size_t size) {
  if (size >= kKeptBlockSize) {
    std::lock_guard lock(keptMutex);
    for (std::size_t i = 0; i < keptCount; ++i) {
      if (kept[i].Size != size) continue;
      void* block = kept[i].Address;
      kept[i] = kept[--keptCount];
      __asan_unpoison_memory_region(block, size);
      return block;
    }
  }
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}

// libFuzzer itself allocates with the non-throwing form, and its blocks come back through the
// operator delete below: both forms must allocate alike.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void operator delete(void* block) noexcept {
  if (block == nullptr) return;
  const std::size_t size = __sanitizer_get_allocated_size(block);
  if (size >= kKeptBlockSize) {
    std::lock_guard lock(keptMutex);
    if (keptCount < kept.size()) {
      __asan_poison_memory_region(block, size);
      kept[keptCount++] = {block, size};
      return;
    }
  }
  std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
  operator delete(block);
}
#endif

// Run without flags, the fuzzer starts from the conversations in fuzz_uci_seeds/, mutates with the
// protocol's words of fuzz_uci.dict and allows inputs of up to 64 KiB; a flag given on the command
// line takes precedence over its default here.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  ApplyDefaultFlags(argc, argv, {"-max_len=65536", "-dict=" BRENVIK_FUZZ_UCI_DATA "/fuzz_uci.dict"},
                    BRENVIK_FUZZ_UCI_DATA "/fuzz_uci_seeds");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::ostringstream out;
  int searches = 0;
  {
    UciSession session(out);
    for (std::size_t at = 0; at <= text.size();) {
      std::size_t end = text.find('\n', at);
      if (end == std::string_view::npos) end = text.size();
      const std::string_view line = text.substr(at, end - at);
      at = end + 1;
      // The words as the session reads them: a trailing carriage return is not part of them.
      std::string_view content = line;
      if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
      const std::vector<std::string_view> words = SplitWords(content);
      if (words.empty()) continue;
      if (words[0] == "position") CheckPositionCommand(words);
      if (words[0] == "go" && (words.size() < 2 || words[1] != "perft")) ++searches;
      const std::optional<std::string> bounded = Bounded(content, words);
      if (!session.Handle(bounded ? *bounded : line)) break;
    }
    session.Finish();
  }
  Require(CountLinesStartingWith(out.str(), "bestmove ") == searches);
  return 0;
}
