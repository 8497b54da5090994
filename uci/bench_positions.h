// The fixed positions of the bench command and the engine benchmarks.
//
// Contract: every entry is a legal position in FEN (the side not to move is not in check) that
// ParseFen accepts. The list and its order are part of the bench signature: the node total of a
// bench run changes if a position is added, removed or moved, so change it only on purpose.
#pragma once

#include <span>
#include <string_view>

// Openings, middlegames with tactics, endgames, promotions, castling and en passant chances,
// checks, a mate and a stalemate.
std::span<const std::string_view> BenchPositions();
