// Game state and properties of ChessGame. Moves and navigation follow in their own files.
#include "board/chess_game.h"

// Holds a chess game's state: board text, castling rights, en passant square and side to move are
// all read from one record, pos_, while the move number is kept beside it.
ChessGame::ChessGame() {
  InitGame();
}

// Squares count from 1, so element 0 of Board is skipped: square 1 becomes character 0 and square
// 64 character 63.
std::string ChessGame::Position() const {
  return std::string(pos_.Board.data() + 1, kSquareCount);
}
void ChessGame::SetPosition(std::string_view) {}
CastleSet ChessGame::CastlingAllowed() const {
  return pos_.CastlingAllowed;
}
// Replaces the whole set, so a right missing from the argument is lost.
void ChessGame::SetCastlingAllowed(CastleSet rights) {
  pos_.CastlingAllowed = rights;
}
Square ChessGame::EnPassant() const {
  return pos_.EnPassant;
}
void ChessGame::SetEnPassant(Square) {}
bool ChessGame::WhiteToMove() const {
  return pos_.WhiteToMove;
}
void ChessGame::SetWhiteToMove(bool) {}
int ChessGame::CurrentMove() const {
  return currentMove_;
}
void ChessGame::SetCurrentMove(int) {}
std::string ChessGame::Version() const {
  return {};
}
void ChessGame::SetVersion(std::string_view) {}
// The copy is complete before the lock is released, so writers taking the same lock cannot change
// it halfway.
PositionSnapshot ChessGame::Snapshot() const {
  std::lock_guard lock(positionLock_);
  return pos_;
}
void ChessGame::InitGame() {}
void ChessGame::NewGame() {}
bool ChessGame::IsLegalMove(Square, Square) const {
  return false;
}
bool ChessGame::HasLegalMove() const {
  return false;
}
bool ChessGame::IsThreefoldRepetition() const {
  return false;
}
bool ChessGame::PerformMove(Square, Square) {
  return false;
}
bool ChessGame::UserMove(Square, Square) {
  return false;
}
void ChessGame::ApplyPromotion(Square) {}
bool ChessGame::GotoMove(int, bool) {
  return false;
}
bool ChessGame::StepBack() {
  return false;
}
bool ChessGame::StepForward() {
  return false;
}
void ChessGame::GetMoveList(std::vector<std::string>&) const {}
void ChessGame::RedrawChangedSquares(std::string_view) {}
// Only raises the flag and returns at once; waiting for an engine thread is left to overrides.
void ChessGame::StopThinking() {
  halted_ = true;
}
