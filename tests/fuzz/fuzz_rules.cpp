// Feeds arbitrary bytes to the game as a little program: position texts, raw square pairs (any
// byte, so None and ordinals above 64 too), jumps to arbitrary move numbers, steps, setters and
// promotion choices, event handlers that call back into the game in the middle of a move, plus
// "play the k-th legal move" so that long, varied games are reached.
// After every operation the board must still be a board: cell 0 and cell 65 NUL, cells 1..64
// piece letters or blanks, and the current position inside the record.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "game/chess_game.h"

namespace {

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Done() const { return pos_ >= size_; }
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::int32_t Int() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
    std::int32_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
  }
  std::string_view Text(std::size_t n) {
    n = std::min(n, size_ - std::min(pos_, size_));
    std::string_view out(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckInvariants(const ChessGame& game) {
  const BoardCells& b = game.Board();
  Check(b[0] == '\0' && b[65] == '\0');
  for (int s = 1; s <= kSquareCount; ++s)
    Check(std::string_view(" PNBRQKpnbrqk").find(b[s]) != std::string_view::npos);
  Check(game.Position().size() == kSquareCount);
  Check(game.CurrentMove() >= 1);
  Check(game.Record().Contains(game.CurrentMove(), game.WhiteToMove()) ||
        game.CurrentMove() == game.Record().RecordEndMove);
}

void PlayNthLegalMove(ChessGame& game, int n) {
  std::vector<std::pair<Square, Square>> moves;
  for (int o = 1; o <= kSquareCount; ++o)
    for (int t = 1; t <= kSquareCount; ++t)
      if (game.IsLegalMove(static_cast<Square>(o), static_cast<Square>(t)))
        moves.emplace_back(static_cast<Square>(o), static_cast<Square>(t));
  if (moves.empty()) return;
  const auto [from, to] = moves[n % moves.size()];
  Check(game.PerformMove(from, to));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in(data, size);
  ChessGame game;
  char promotion = 'q';
  game.OnPromotion = [&promotion](ChessGame*, Square, Square, char& piece) { piece = promotion; };
  std::vector<std::string> lines;
  // Handlers may call back into the game in the middle of a move; which call is fuzzed too.
  std::uint8_t reentry = 0;
  int depth = 0;
  game.OnLegalMove = [&](ChessGame* sender, Square, Square) {
    sender->GetMoveList(lines);
    if (depth > 0) return;
    ++depth;
    switch (reentry % 6) {
      case 1:
        sender->StepBack();
        break;
      case 2:
        sender->InitGame();
        break;
      case 3:
        PlayNthLegalMove(*sender, reentry);
        break;
      case 4:
        sender->GotoMove(1, true);
        break;
      default:
        break;
    }
    --depth;
  };
  game.OnCheck = [&](ChessGame* sender, Square, Square) {
    if (reentry % 6 == 5) sender->SetPosition("init");
  };

  for (int ops = 0; !in.Done() && ops < 400; ++ops) {
    switch (in.Byte() % 15) {
      case 0:
        game.SetPosition(in.Text(in.Byte()));
        break;
      case 1: {
        const auto from = static_cast<Square>(in.Byte());
        game.PerformMove(from, static_cast<Square>(in.Byte()));
        break;
      }
      case 2: {
        const std::int32_t m = in.Int();
        game.GotoMove(m, in.Byte() & 1);
        break;
      }
      case 3:
        game.StepBack();
        break;
      case 4:
        game.StepForward();
        break;
      case 5:
        game.SetWhiteToMove(in.Byte() & 1);
        break;
      case 6:
        game.SetEnPassant(static_cast<Square>(in.Byte()));
        break;
      case 7:
        game.SetCastlingAllowed(CastleSet::FromBits(in.Byte()));
        break;
      case 8:
        game.InitGame();
        break;
      case 9:
        promotion = static_cast<char>(in.Byte());
        break;
      case 10:
        game.ApplyPromotion(static_cast<Square>(in.Byte()));
        break;
      case 11: {
        const auto from = static_cast<Square>(in.Byte());
        game.UserMove(from, static_cast<Square>(in.Byte()));
        break;
      }
      case 12:
        game.HasLegalMove();
        break;
      default:
        PlayNthLegalMove(game, in.Byte());
        break;
    }
    CheckInvariants(game);
    if (lines.size() > 4096) lines.clear();
  }
  lines.clear();
  game.GetMoveList(lines);
  return 0;
}
