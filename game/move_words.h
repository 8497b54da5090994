// A half-move in plain words, for players who hear the game instead of seeing it: "Black: knight
// g8 to f6", "White: pawn e5 takes pawn d6 en passant", "White: castles kingside", "Black: pawn
// d2 to d1, promotes to queen, check", "White: queen h5 takes pawn f7, checkmate". Standard
// notation read aloud ("N f 6") means little to a listener; these name the pieces and squares.
//
// Contract: `move` must be legal in `before` (as MoveToSan requires). Squares are written in
// small letters, pieces by their English names, the side first.
#pragma once

#include <string>

#include "game/san.h"
#include "game/square.h"

std::string MoveInWords(const PositionSnapshot& before, const BoardMove& move);

// A piece letter's English name ("knight" for 'N' or 'n'); "" for anything else.
std::string PieceWord(char letter);
