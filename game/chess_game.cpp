// Game state of ChessGame: the properties, the snapshot for the engine and the game reset.
// Playing moves and navigating the record live in move_execution.cpp and navigation.cpp.
#include "game/chess_game.h"

#include <algorithm>
#include <cctype>

#include "game/rules.h"

namespace {

bool IsKeyword(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "init" || lower == "newgame";
}

bool IsEnPassantSquare(Square s) {
  return (s >= A6 && s <= H6) || (s >= A3 && s <= H3);
}

}  // namespace

// A new game is reset as InitGame does; the engine hook is not called from here (an override
// would not run yet), so the Halted that its StopThinking leaves is set directly.
ChessGame::ChessGame() {
  halted_ = true;
  ResetToStart();
}

std::string ChessGame::Position() const {
  return std::string(pos_.Board.data() + 1, kSquareCount);
}

void ChessGame::SetPosition(std::string_view text) {
  StopThinking();
  {
    std::lock_guard lock(positionLock_);
    std::fill(pos_.Board.begin() + 1, pos_.Board.begin() + 1 + kSquareCount, ' ');
    const std::size_t n = std::min<std::size_t>(text.size(), kSquareCount);
    for (std::size_t i = 0; i < n && text[i] != '\0'; ++i)
      if (text[i] == ' ' || IsPieceLetter(text[i])) pos_.Board[i + 1] = text[i];
    if (IsKeyword(text)) std::copy(InitialPosition.begin(), InitialPosition.end(), &pos_.Board[1]);
  }
  halfMoveClock_ = 0;
  PositionChanged();
}

CastleSet ChessGame::CastlingAllowed() const {
  return pos_.CastlingAllowed;
}

void ChessGame::SetCastlingAllowed(CastleSet rights) {
  {
    std::lock_guard lock(positionLock_);
    pos_.CastlingAllowed = rights;
  }
  halfMoveClock_ = 0;
  PositionChanged();
}

Square ChessGame::EnPassant() const {
  return pos_.EnPassant;
}

void ChessGame::SetEnPassant(Square square) {
  if (!IsEnPassantSquare(square)) return;
  StopThinking();
  {
    std::lock_guard lock(positionLock_);
    pos_.EnPassant = square;
  }
  halfMoveClock_ = 0;
  PositionChanged();
}

bool ChessGame::WhiteToMove() const {
  return pos_.WhiteToMove;
}

void ChessGame::SetWhiteToMove(bool white) {
  StopThinking();
  {
    std::lock_guard lock(positionLock_);
    pos_.WhiteToMove = white;
  }
  halfMoveClock_ = 0;
  PositionChanged();
}

int ChessGame::CurrentMove() const {
  return currentMove_;
}

void ChessGame::SetCurrentMove(int) {}

std::string ChessGame::Version() const {
  return {};
}

void ChessGame::SetVersion(std::string_view) {}

PositionSnapshot ChessGame::Snapshot() const {
  std::lock_guard lock(positionLock_);
  return pos_;
}

// GameOver is cleared first: a host's StopThinking may leave its engine running while the flag is
// set, and the finished game must not keep the engine going into the new one.
void ChessGame::InitGame() {
  gameOver_ = false;
  StopThinking();
  ResetToStart();
}

void ChessGame::ResetToStart() {
  declared_ = GameOutcome::Ongoing;
  {
    std::lock_guard lock(positionLock_);
    std::copy(InitialPosition.begin(), InitialPosition.end(), &pos_.Board[1]);
    pos_.WhiteToMove = true;
    pos_.EnPassant = None;
    pos_.CastlingAllowed = CastleSet::All();
  }
  currentMove_ = 1;
  halfMoveClock_ = 0;
  record_.RecordStartMove = record_.RecordEndMove = 1;
  record_.RecordStartWhite = record_.RecordEndWhite = true;
  // The first position's entry is otherwise written only by the first move; writing it now
  // means a jump to the start never shows an earlier game's board.
  record_.Entry(1, true) = MoveInfo{Position(), pos_.CastlingAllowed, None, None, None, 0};
  PositionChanged();
}

void ChessGame::NewGame() {
  InitGame();
}

bool ChessGame::IsThreefoldRepetition() const {
  return record_.IsThreefoldRepetition(pos_, currentMove_, halfMoveClock_);
}

bool ChessGame::IsLegalMove(Square oldSq, Square newSq) const {
  // Both tests are pure, so the cheap one goes first: most pairs fail on the board alone, and
  // the draw rules' walk over the record is only paid for a move the rules of movement allow.
  return IsLegalByRules(pos_, oldSq, newSq) && !DrawnByRule() && !EndedByDeclaration();
}

GameOutcome ChessGame::Outcome() const {
  if (!HasLegalMoveByRules(pos_)) {
    if (!InCheck(pos_)) return GameOutcome::Stalemate;
    return pos_.WhiteToMove ? GameOutcome::BlackMates : GameOutcome::WhiteMates;
  }
  if (IsDeadPosition(pos_.Board)) return GameOutcome::DeadPosition;
  if (IsThreefoldRepetition()) return GameOutcome::Threefold;
  if (FiftyMovesPassed()) return GameOutcome::FiftyMoves;
  return EndedByDeclaration() ? declared_ : GameOutcome::Ongoing;
}

bool ChessGame::AtRecordEnd() const {
  return currentMove_ == record_.RecordEndMove && pos_.WhiteToMove == record_.RecordEndWhite;
}

bool ChessGame::EndedByDeclaration() const {
  return declared_ != GameOutcome::Ongoing && AtRecordEnd();
}

bool ChessGame::DeclareEnding(GameOutcome ending) {
  if (!IsDeclaredEnding(ending) || !AtRecordEnd() || Outcome() != GameOutcome::Ongoing)
    return false;
  StopThinking();
  declared_ = ending;
  gameOver_ = true;
  return true;
}

bool ChessGame::FiftyMovesPassed() const {
  return halfMoveClock_ >= 100;
}

bool ChessGame::DrawnByRule() const {
  return FiftyMovesPassed() || IsDeadPosition(pos_.Board) || IsThreefoldRepetition();
}

bool ChessGame::HasLegalMove() const {
  return !DrawnByRule() && !EndedByDeclaration() && HasLegalMoveByRules(pos_);
}

void ChessGame::StopThinking() {
  halted_ = true;
}
