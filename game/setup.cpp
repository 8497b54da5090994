// Setting ChessGame up from a position or from a whole game: everything is checked on copies
// first, so a refused position or game leaves the game as it was.
#include <string>
#include <vector>

#include "game/chess_game.h"
#include "game/fen.h"
#include "game/rules.h"

namespace {

std::string SideName(bool white) {
  return white ? "White" : "Black";
}

}  // namespace

// A position is a game without moves, so it passes the same checks and takes the same path into
// the game.
bool ChessGame::SetUpPosition(const FenPosition& fen, std::string& error) {
  return LoadGame(fen, {}, 0, error);
}

bool ChessGame::LoadGame(const FenPosition& start, const std::vector<BoardMove>& moves,
                         std::size_t shown, std::string& error) {
  if (!CheckPlayable(start, error)) return false;
  std::vector<PositionSnapshot> positions{start.Position};
  std::vector<int> clocks{start.HalfMoveClock};
  std::vector<BoardMove> played;
  // Room for every position is needed up front: `pos` below refers into this vector and is still
  // read after the push_back, which must not reallocate.
  positions.reserve(moves.size() + 1);
  clocks.reserve(moves.size() + 1);
  played.reserve(moves.size());
  int number = start.MoveNumber;
  for (const BoardMove& given : moves) {
    const PositionSnapshot& pos = positions.back();
    if (number > kMaxFenMoveNumber) {
      error = "the game goes on beyond move " + std::to_string(kMaxFenMoveNumber);
      return false;
    }
    BoardMove move = given;
    // The range test keeps None and values past H1 away from the rules and the board index.
    const bool squares = move.From >= A8 && move.From <= H1 && move.To >= A8 && move.To <= H1;
    if (!squares || !IsLegalByRules(pos, move.From, move.To)) {
      error = "move " + std::to_string(number) + " for " + SideName(pos.WhiteToMove) + ": " +
              (squares ? MoveToUci(move) : std::string("a move off the board")) + " is not legal";
      return false;
    }
    // A promotion without a piece is a queen's, as the game plays it; a piece given for any other
    // move means nothing.
    if (IsPromotion(pos.Board, move.From, move.To)) {
      if (move.Promotion == 0) move.Promotion = 'Q';
    } else {
      move.Promotion = 0;
    }
    // Tested on the board before the move. En passant leaves its target empty but is a pawn's
    // move, so it resets the clock as well.
    const bool reset = IsPawn(pos.Board[move.From]) || pos.Board[move.To] != ' ';
    clocks.push_back(reset ? 0 : clocks.back() + 1);
    positions.push_back(AfterMove(pos, move));
    played.push_back(move);
    if (!pos.WhiteToMove) ++number;
  }
  // All refusals lie above this line, so the current game is given up only once the new one is
  // complete.
  InitGame();
  EnterGame(start, positions, played, clocks, std::min(shown, played.size()));
  PositionChanged();
  return true;
}

// Expects one more position and clock than moves; the extra position is the end of the record and
// gets None for both squares. From move 1 with White to move, two moves fill (1, White), (1,
// Black) and (2, White), the last being the record's end. `shown` must index a position, which
// LoadGame ensures by clamping it.
void ChessGame::EnterGame(const FenPosition& start, const std::vector<PositionSnapshot>& positions,
                          const std::vector<BoardMove>& moves, const std::vector<int>& clocks,
                          std::size_t shown) {
  int number = start.MoveNumber;
  record_.RecordStartMove = number;
  record_.RecordStartWhite = start.Position.WhiteToMove;
  int shownNumber = number;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const PositionSnapshot& pos = positions[i];
    const bool last = i == moves.size();
    record_.Entry(number, pos.WhiteToMove) =
        MoveInfo{std::string(pos.Board.data() + 1, kSquareCount), pos.CastlingAllowed,
                 last ? None : moves[i].From, last ? None : moves[i].To, pos.EnPassant, clocks[i]};
    if (i == shown) shownNumber = number;
    if (last) {
      record_.RecordEndMove = number;
      record_.RecordEndWhite = pos.WhiteToMove;
    }
    if (!pos.WhiteToMove) ++number;
  }
  {
    // The position and its move number change under one lock, so that a reader holding it cannot
    // see one without the other.
    std::lock_guard lock(positionLock_);
    pos_ = positions[shown];
    currentMove_ = shownNumber;
  }
  halfMoveClock_ = clocks[shown];
}
