// The engine control of the board: the side assignment, the search depth and priority, and the
// engine thread's state as the host sees it.
#include "board/chessbrd.h"

#include <algorithm>

void TChessBrd::SetComputerPlaysWhite(bool on) {
  computerPlaysWhite_ = on;
}

void TChessBrd::SetComputerPlaysBlack(bool on) {
  computerPlaysBlack_ = on;
}

void TChessBrd::SetSearchDepth(int depth) {
  searchDepth_ = std::clamp(depth, 1, 8);
}

void TChessBrd::SetThinkingPriority(TThreadPriority priority) {
  thinkingPriority_ = priority;
}

bool TChessBrd::Thinking() const {
  return false;
}
