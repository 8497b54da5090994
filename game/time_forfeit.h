// What a fallen flag means: the side whose time ran out loses, unless the other side could not
// mate by any series of legal moves, when the game is drawn.
//
// Contract: the side with time left cannot mate when it has a bare king; when it has a king and
// one knight, or a king and one bishop, against a bare king; and when the board holds kings and
// bishops only, every bishop on squares of one colour. Any other material can mate (a knight
// against a rook can: the rook may block its own king's flight). Reads the cells only; the board
// need not be a legal position.
#pragma once

#include "game/outcome.h"
#include "game/square.h"

bool CanStillMate(const BoardCells& board, bool white);
// WhiteLosesOnTime or BlackLosesOnTime for the side whose flag fell, or DrawnOnTime.
GameOutcome TimeForfeitOutcome(const BoardCells& board, bool whiteFlagged);
