#include "engine/move.h"

#include "game/square.h"

namespace engine {

std::string ToLongAlgebraic(EngineMove m) {
  // Engine square indices are the game's square ordinals less one.
  std::string text =
      SquareText(static_cast<Square>(m.From + 1)) + SquareText(static_cast<Square>(m.To + 1));
  if (m.Has(Promotion)) text += LowerCase(PieceLetters[m.Promote]);
  return text;
}

}  // namespace engine
