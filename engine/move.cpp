#include "engine/move.h"

#include "game/square.h"

namespace engine {

std::string ToLongAlgebraic(EngineMove m) {
  std::string text{static_cast<char>('a' + m.From % 8), static_cast<char>('8' - m.From / 8),
                   static_cast<char>('a' + m.To % 8), static_cast<char>('8' - m.To / 8)};
  if (m.Has(Promotion)) text += LowerCase(PieceLetters[m.Promote]);
  return text;
}

}  // namespace engine
