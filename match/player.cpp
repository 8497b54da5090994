#include "match/player.h"

std::unique_ptr<Player> MakeEnginePlayer(int depth);
std::unique_ptr<Player> MakeUciPlayer(const PlayerSpec& spec);

std::unique_ptr<Player> MakePlayer(const PlayerSpec& spec) {
  return spec.Depth > 0 ? MakeEnginePlayer(spec.Depth) : MakeUciPlayer(spec);
}
