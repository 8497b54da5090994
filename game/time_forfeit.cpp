/*
 * Decides whether a fallen flag loses or only draws, from the cells of the board alone.
 * TimeForfeitOutcome asks CanStillMate about the side that still has time, and that function
 * tallies both sides with Count and compares the two tallies.
 */
#include "game/time_forfeit.h"

#include <cctype>

namespace {

struct Material {
  int knights = 0, bishops = 0, others = 0;  // others: pawns, rooks, queens
  bool bishopOnColour[2] = {false, false};   // by the parity of file + rank
  int Pieces() const { return knights + bishops + others; }
};

Material Count(const BoardCells& board, bool white) {
  Material m;
  for (int s = 1; s <= kSquareCount; ++s) {
    const char c = board[s];
    if (c == ' ' || !IsPieceLetter(c) ||
        (std::isupper(static_cast<unsigned char>(c)) != 0) != white)
      continue;
    switch (std::tolower(static_cast<unsigned char>(c))) {
      // A king passes the filter above but is not counted, so Pieces() == 0 means a bare king.
      case 'k':
        break;
      case 'n':
        ++m.knights;
        break;
      case 'b':
        ++m.bishops;
        m.bishopOnColour[(SquareFile(s) + SquareRank(s)) % 2] = true;
        break;
      default:
        ++m.others;
    }
  }
  return m;
}

}  // namespace

bool CanStillMate(const BoardCells& board, bool white) {
  const Material own = Count(board, white);
  const Material other = Count(board, !white);
  if (own.Pieces() == 0) return false;
  if (own.Pieces() == 1 && own.others == 0 && other.Pieces() == 0) return false;
  const bool bishopsOnly = own.knights + own.others + other.knights + other.others == 0;
  // True when one parity has no bishop of either side. With one bishop each on parity 0, index 1
  // stays false for both, so the flag only draws.
  const bool oneColour = !(own.bishopOnColour[0] || other.bishopOnColour[0]) ||
                         !(own.bishopOnColour[1] || other.bishopOnColour[1]);
  return !(bishopsOnly && oneColour);
}

GameOutcome TimeForfeitOutcome(const BoardCells& board, bool whiteFlagged) {
  if (!CanStillMate(board, !whiteFlagged)) return GameOutcome::DrawnOnTime;
  return whiteFlagged ? GameOutcome::WhiteLosesOnTime : GameOutcome::BlackLosesOnTime;
}
