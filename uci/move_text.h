// Moves as the protocol writes them: long algebraic notation, "e2e4", "e1g1", "e7e8q".
//
// Contract: FindMove needs the legal moves of the position the text refers to (ChessEngine's
// LegalMoves); a promotion must name its piece, in lower case, and any other move must not.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

// The legal move that `text` names, or nothing when the text names no legal move.
std::optional<engine::EngineMove> FindMove(std::string_view text,
                                           const std::vector<engine::EngineMove>& legal);

// The move to answer after a search of the engine's current root position: the first move of the
// last completed iteration's line; without one (the search stopped before depth 1 completed), the
// move the engine holds in PV[0][0] if it is legal here, else the first legal move; "(none)" when
// the side to move has no legal move. With the engine's RootMoves set, only those count as legal.
std::string BestMoveText(engine::ChessEngine& engine,
                         const std::vector<engine::EngineMove>& completedLine);
