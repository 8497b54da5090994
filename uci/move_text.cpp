/*
 * Matches move text with engine moves and chooses the move to announce. FindMove builds a move
 * from the text and looks it up in the caller's legal list, returning the list's own entry.
 * BestMoveText falls back from the completed line to the engine's held move and then to the first
 * legal one.
 */
#include "uci/move_text.h"

#include <algorithm>

using engine::EngineMove;

namespace {

// The engine's square index of "e4" and the like (the game's square ordinal less one), or -1.
int SquareIndex(std::string_view name) {
  return SquareNamed(name) - 1;
}

// Compares only what the text can express; the move's other data is ignored, which is why FindMove
// may leave it zero.
bool SameMove(EngineMove a, EngineMove b) {
  return a.From == b.From && a.To == b.To && a.Promote == b.Promote;
}

}  // namespace

std::optional<EngineMove> FindMove(std::string_view text, const std::vector<EngineMove>& legal) {
  if (text.size() != 4 && text.size() != 5) return std::nullopt;
  const int from = SquareIndex(text.substr(0, 2));
  const int to = SquareIndex(text.substr(2, 2));
  if (from < 0 || to < 0) return std::nullopt;
  EngineMove wanted{static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), 0, 0};
  if (text.size() == 5) {
    // In small letters only; the piece kind is the engine's piece code.
    const char piece = text[4];
    if (PieceSide(piece) != 0 || !IsPromotionKind(UpperCase(piece))) return std::nullopt;
    wanted.Promote = static_cast<std::uint8_t>(PieceKind(piece));
  }
  const auto found =
      std::find_if(legal.begin(), legal.end(), [&](EngineMove m) { return SameMove(m, wanted); });
  if (found == legal.end()) return std::nullopt;
  return *found;
}

std::string BestMoveText(engine::ChessEngine& engine,
                         const std::vector<EngineMove>& completedLine) {
  if (!completedLine.empty()) return engine::ToLongAlgebraic(completedLine.front());
  std::vector<EngineMove> legal = engine.LegalMoves();
  const auto root = engine.RootMoves.begin();
  const auto rootEnd = root + engine.RootMoveCount;
  // A count of 0 means no restriction; filtering then would remove every move.
  if (engine.RootMoveCount > 0) {
    std::erase_if(legal, [&](EngineMove m) {
      return std::none_of(root, rootEnd, [&](EngineMove r) { return SameMove(m, r); });
    });
  }
  // Must come before the last line, where front() needs a non-empty list.
  if (legal.empty()) return "(none)";
  const EngineMove held = engine.PV[0][0];
  const auto found =
      std::find_if(legal.begin(), legal.end(), [&](EngineMove m) { return SameMove(m, held); });
  return engine::ToLongAlgebraic(found != legal.end() ? *found : legal.front());
}
