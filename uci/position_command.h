// The arguments of a "position" command: "startpos" or "fen <fields>", then optionally
// "moves <m1> <m2> ...".
//
// Contract: `board` is an engine used only to check and play the moves; its position is replaced,
// its search state is not used. On success `out` holds the position after the moves and
// `earlier`, when asked for, the positions before it in game order: the FEN's position and each
// one a move left (empty without moves). On failure (a malformed FEN, an illegal or unreadable
// move, a stray word) the function returns false, leaves `out` and `earlier` unchanged and
// explains the fault in `error`.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/square.h"

bool ReadPositionCommand(std::span<const std::string_view> words, engine::ChessEngine& board,
                         PositionSnapshot& out, std::vector<PositionSnapshot>& earlier,
                         std::string& error);
bool ReadPositionCommand(std::span<const std::string_view> words, engine::ChessEngine& board,
                         PositionSnapshot& out, std::string& error);
