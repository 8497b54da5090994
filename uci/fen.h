// The UCI front end reads and writes positions with the game's FEN reader and writer (game/fen.h),
// for form only: a position the engine can search need not be playable, and the clocks are read
// and dropped, since the engine keeps no clock.
#pragma once

#include "game/fen.h"
