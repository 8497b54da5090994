// The match tool reads and writes moves with the game core's notation: BoardMove, the legal moves,
// SAN and the UCI protocol's long algebraic text all live in game/san.h.
#pragma once

#include "game/san.h"
