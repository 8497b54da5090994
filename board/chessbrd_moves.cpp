// The game's changes as the board shows them: a move drawn from what it did, a jump redrawn
// square by square, a new or loaded game repainted in full.
#include "board/chessbrd.h"

bool TChessBrd::PerformMove(Square oldSq, Square newSq) {
  return PlayDrawnMove(oldSq, newSq, std::nullopt);
}

bool TChessBrd::PerformMove(Square oldSq, Square newSq, char promotion) {
  return PlayDrawnMove(oldSq, newSq, promotion);
}

bool TChessBrd::PlayDrawnMove(Square from, Square to, std::optional<char> promotion) {
  // The piece leaves its square and glides before the board changes, so that the move's events
  // (a host's sound) come when it lands; OnMoveStart has fired by then, so a host's clock stops
  // before the glide and never charges it.
  const std::optional<PlayedMove> played = MakeMove(
      from, to, promotion,
      [this, from, to] {
        DrawSquare(from);
        if (ShouldAnimate(from, to)) {
          DrawBoardLines();
          AnimateMove(from, to);
        }
      },
      [this](const PlayedMove& m) {
        DrawPlayedMove(m);
        if (OnPaint) OnPaint(this);
      });
  return played.has_value();
}

void TChessBrd::DrawPlayedMove(const PlayedMove& move) {
  // What stands there now: a handler may have played, navigated or reset inside the move, and
  // the squares then show where the game really stands.
  for (Square s : move.Changed()) {
    if (s == move.From) continue;
    DrawSquare(s);
    if (Board()[s] != ' ') DrawPiece(s, Board()[s]);
  }
  DrawBoardLines();
}

bool TChessBrd::UserMove(Square oldSq, Square newSq) {
  return PlayUserMove([&] { return PerformMove(oldSq, newSq); });
}

bool TChessBrd::UserMove(Square oldSq, Square newSq, char promotion) {
  return PlayUserMove([&] { return PerformMove(oldSq, newSq, promotion); });
}

bool TChessBrd::RedrawAfter(const std::function<bool()>& change) {
  const std::string old = Position();
  if (!change()) return false;
  RedrawChangedSquares(old);
  return true;
}

void TChessBrd::ApplyPromotion(Square s) {
  RedrawAfter([&] {
    ChessGame::ApplyPromotion(s);
    return true;
  });
}

bool TChessBrd::GotoMove(int m, bool white) {
  return RedrawAfter([&] { return ChessGame::GotoMove(m, white); });
}

bool TChessBrd::StepBack() {
  return RedrawAfter([&] { return ChessGame::StepBack(); });
}

bool TChessBrd::StepForward() {
  return RedrawAfter([&] { return ChessGame::StepForward(); });
}

void TChessBrd::RedrawChangedSquares(std::string_view old) {
  const BoardCells& cells = Board();
  for (int s = 1; s <= kSquareCount; ++s) {
    const char now = cells[s];
    const char before = static_cast<std::size_t>(s) <= old.size() ? old[s - 1] : '\0';
    if (before == now) continue;
    DrawSquare(static_cast<Square>(s));
    if (now != ' ') DrawPiece(static_cast<Square>(s), now);
  }
  DrawBoardLines();
}

void TChessBrd::SetPosition(std::string_view text) {
  ChessGame::SetPosition(text);
  Paint();
}

void TChessBrd::NewGame() {
  ChessGame::NewGame();
  Paint();
}

bool TChessBrd::SetUpPosition(const FenPosition& fen, std::string& error) {
  if (!ChessGame::SetUpPosition(fen, error)) return false;
  Paint();
  return true;
}

bool TChessBrd::LoadGame(const FenPosition& start, const std::vector<BoardMove>& moves,
                         std::size_t shown, std::string& error) {
  if (!ChessGame::LoadGame(start, moves, shown, error)) return false;
  Paint();
  return true;
}
