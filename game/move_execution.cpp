// Playing a move on ChessGame: the board change with its side effects (capture, promotion,
// en passant, castling, rights), the record entries before and after, the end-of-game tests and
// the events, in a fixed order that the board control and its owner rely on.
#include "game/chess_game.h"


#include "game/rules.h"

namespace {

// Sums 5 per pawn, rook or queen, 3 per bishop and 2 per knight of one side; when both sides are
// below 5 neither can force mate, which OnNoMatingMaterial tells hosts. It does not end the game:
// only a dead position (IsDeadPosition) does.
int MatingMaterial(const BoardCells& b, bool white) {
  int sum = 0;
  for (int s = 1; s <= kSquareCount; ++s) {
    const char c = b[s];
    if (PieceSide(c) != (white ? 1 : 0)) continue;
    switch (LowerCase(c)) {
      case 'p':
      case 'r':
      case 'q':
        sum += 5;
        break;
      case 'b':
        sum += 3;
        break;
      case 'n':
        sum += 2;
        break;
      default:
        break;
    }
  }
  return sum;
}

}  // namespace

bool ChessGame::PerformMove(Square oldSq, Square newSq) {
  return MakeMove(oldSq, newSq).has_value();
}

bool ChessGame::PerformMove(Square oldSq, Square newSq, char promotion) {
  return MakeMove(oldSq, newSq, promotion).has_value();
}

std::optional<PlayedMove> ChessGame::MakeMove(Square oldSq, Square newSq,
                                              std::optional<char> promotion,
                                              const std::function<void()>& atStart,
                                              const std::function<void(const PlayedMove&)>& atEnd) {
  if (!promotion) return PlayMove(oldSq, newSq, promotionPiece_, atStart, atEnd);
  char own = *promotion;
  return PlayMove(oldSq, newSq, own, atStart, atEnd);
}

std::optional<PlayedMove> ChessGame::PlayMove(Square oldSq, Square newSq, char& promotion,
                                              const std::function<void()>& atStart,
                                              const std::function<void(const PlayedMove&)>& atEnd) {
  gameOver_ = false;
  if (!IsLegalMove(oldSq, newSq)) return std::nullopt;
  // A legal move is never played at a declared ending: it starts a new line, which goes on.
  declared_ = GameOutcome::Ongoing;
  // Until PositionChanged below the position is half made: its events run inside.
  ++movesInProgress_;
  if (OnMoveStart) OnMoveStart(this, oldSq, newSq);

  const bool whiteMoved = pos_.WhiteToMove;
  const Square priorEnPassant = pos_.EnPassant;
  record_.Entry(currentMove_, whiteMoved) =
      MoveInfo{Position(), pos_.CastlingAllowed, oldSq, newSq, pos_.EnPassant, halfMoveClock_};
  if (atStart) atStart();

  PlayedMove played;
  played.From = oldSq;
  played.To = newSq;
  played.Piece = pos_.Board[oldSq];
  played.AddChanged(oldSq);
  played.AddChanged(newSq);
  const bool pawnMoved = IsPawn(played.Piece);
  {
    std::lock_guard lock(positionLock_);
    played.Captured = MovePiece(pos_.Board, oldSq, newSq);
  }
  const char captured = played.Captured;
  if (captured != ' ') played.CaptureSquare = newSq;

  {
    std::lock_guard lock(positionLock_);
    if (!whiteMoved) ++currentMove_;
    pos_.WhiteToMove = !whiteMoved;
  }
  // An en passant capture is a pawn move, so the clock restarts for it too.
  halfMoveClock_ = pawnMoved || captured != ' ' ? 0 : halfMoveClock_ + 1;
  const int move = currentMove_;
  const bool white = pos_.WhiteToMove;
  record_.RecordEndMove = move;
  record_.RecordEndWhite = white;
  // The new position's entry may still hold a position of a line abandoned after stepping back;
  // it is blank until the position is written below, so no handler reads that one as this one.
  record_.Entry(move, white).PositionText.clear();

  if (OnLegalMove) OnLegalMove(this, oldSq, newSq);
  if (captured != ' ' && OnCapture) OnCapture(this, oldSq, newSq, captured);

  if (IsPromotion(pos_.Board, newSq, newSq)) {
    if (OnPromotion) OnPromotion(this, oldSq, newSq, promotion);
    played.Promotion = ApplyPromotion(newSq, promotion);
  }

  if (const Square passed = PassedPawnSquare(pos_.Board[newSq], newSq, priorEnPassant);
      passed != None) {
    played.Captured = pos_.Board[passed];
    played.CaptureSquare = passed;
    played.AddChanged(passed);
    if (OnCapture) OnCapture(this, oldSq, newSq, pos_.Board[passed]);
    std::lock_guard lock(positionLock_);
    pos_.Board[passed] = ' ';
  }

  {
    std::lock_guard lock(positionLock_);
    pos_.EnPassant = EnPassantAfter(pos_.Board[newSq], oldSq, newSq);
  }

  const CastlingRook* castled = nullptr;
  {
    std::lock_guard lock(positionLock_);
    castled = MoveCastlingRook(pos_.Board, oldSq, newSq);
  }
  if (castled) {
    played.RookFrom = castled->rookFrom;
    played.RookTo = castled->rookTo;
    played.AddChanged(castled->rookFrom);
    played.AddChanged(castled->rookTo);
    if (OnCastle) OnCastle(this, oldSq, newSq);
  }

  {
    std::lock_guard lock(positionLock_);
    pos_.CastlingAllowed = RightsAfterMove(pos_.CastlingAllowed, oldSq, newSq);
  }

  // How the move ends the game, judged once on the position it produced and the record before
  // it. Mate and stalemate come from the rules of movement alone; the draw rules' own events fire
  // only while the side to move could still move, and OnDraw only when the game is drawn.
  const bool check =
      WhiteKingAttacked(pos_.Board, newSq, newSq) || BlackKingAttacked(pos_.Board, newSq, newSq);
  const GameOutcome outcome = Outcome();
  const bool mate = outcome == GameOutcome::WhiteMates || outcome == GameOutcome::BlackMates;
  const bool movesLeft = !mate && outcome != GameOutcome::Stalemate;
  const bool noMatingMaterial =
      MatingMaterial(pos_.Board, true) < 5 && MatingMaterial(pos_.Board, false) < 5;
  const bool threefold = movesLeft && IsThreefoldRepetition();
  const bool fiftyMoves = movesLeft && FiftyMovesPassed();
  const bool drawn = outcome != GameOutcome::Ongoing && !mate;
  played.Check = check;
  played.Outcome = outcome;

  if (check && OnCheck) OnCheck(this, oldSq, newSq);
  if (mate && OnMate) {
    gameOver_ = true;
    OnMate(this, oldSq, newSq);
  }
  if (outcome == GameOutcome::Stalemate && OnStaleMate) OnStaleMate(this, oldSq, newSq);
  if (noMatingMaterial && OnNoMatingMaterial) OnNoMatingMaterial(this);

  // The position now shown is recorded under its own move number and side. Without handlers
  // that is the position the move produced; a handler that navigated, reset or played a move of
  // its own has moved it, and the record then ends where the game really stands.
  MoveInfo& after = record_.Entry(currentMove_, pos_.WhiteToMove);
  after.PositionText = Position();
  after.AllowedCastling = pos_.CastlingAllowed;
  after.EnPassantSq = pos_.EnPassant;
  after.HalfMoveClock = halfMoveClock_;
  record_.RecordEndMove = currentMove_;
  record_.RecordEndWhite = pos_.WhiteToMove;

  if (threefold && OnThreefoldPosition) OnThreefoldPosition(this);
  if (fiftyMoves && OnFiftyMoves) OnFiftyMoves(this);
  if (drawn && OnDraw) {
    gameOver_ = true;
    OnDraw(this);
  }
  if (atEnd) atEnd(played);
  --movesInProgress_;
  PositionChanged();
  return played;
}

bool ChessGame::UserMove(Square oldSq, Square newSq) {
  return PlayUserMove([&] { return PerformMove(oldSq, newSq); });
}

bool ChessGame::UserMove(Square oldSq, Square newSq, char promotion) {
  return PlayUserMove([&] { return PerformMove(oldSq, newSq, promotion); });
}

bool ChessGame::PlayUserMove(const std::function<bool()>& play) {
  StopThinking();
  const bool played = play();
  halted_ = false;
  StartThinking();
  return played;
}

char ChessGame::ApplyPromotion(Square s, char wanted) {
  // A handler may have left anything in the promotion piece; PromotePawn places only a piece.
  std::lock_guard lock(positionLock_);
  return PromotePawn(pos_.Board, s, wanted);
}
