/*
 * Picks the kind of player from the setup; a positive Depth wins even when Command is filled in.
 */
#include "match/player.h"

std::unique_ptr<Player> MakeEnginePlayer(int depth);
std::unique_ptr<Player> MakeUciPlayer(const PlayerSetup& setup);

std::unique_ptr<Player> MakePlayer(const PlayerSetup& setup) {
  return setup.Depth > 0 ? MakeEnginePlayer(setup.Depth) : MakeUciPlayer(setup);
}
