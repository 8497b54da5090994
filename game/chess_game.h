// ChessGame: the Qt-free half of the board control. It owns the position, the game record and
// the promotion and game-over flags, plays moves with their events, and navigates the record.
// It draws nothing: a move returns what it did (PlayedMove), from which the board control
// TChessBrd, which derives from it, draws; the board fills in the engine hooks.
//
// Contract:
// - One thread (the user-interface thread) calls every operation and receives every event and
//   engine hook. The engine thread only calls Snapshot(), which takes the position lock; every
//   write of the board, side to move, castling rights and en passant square happens under that
//   lock, and the lock is never held while an event or hook runs, so hooks may wait for the engine.
// - A new game holds the starting position, White to move, move 1, all castling rights, no en
//   passant square, PromotionPiece 'q', GameOver false, Halted true.
// - Square arguments may be any ordinal: None and ordinals above 64 are refused, never read.
// - Events are std::function members, empty when unassigned; each is called only when set, with
//   this object as Sender. Handlers may call back into the game (e.g. GetMoveList).
// - Setters of properties that the control does not accept (CurrentMove, Version, an EnPassant
//   off ranks 3 and 6) ignore the value silently.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/fen.h"
#include "game/outcome.h"
#include "game/played_move.h"
#include "game/record.h"
#include "game/san.h"
#include "game/square.h"

class ChessGame {
 public:
  using TMoveEvent = std::function<void(ChessGame* Sender, Square oldSq, Square newSq)>;
  using TCaptureEvent =
      std::function<void(ChessGame* Sender, Square oldSq, Square newSq, char CapturedPiece)>;
  using TOneSquareEvent = std::function<void(ChessGame* Sender, Square square)>;
  // The handler may change NewPiece; it should leave one of N, B, R, Q in either case (any other
  // value promotes to a queen).
  using TPromotionEvent =
      std::function<void(ChessGame* Sender, Square oldSq, Square newSq, char& NewPiece)>;
  using TThinkEvent = std::function<void(ChessGame* Sender, Square& oldsq, Square& newsq)>;
  using TNotifyEvent = std::function<void(ChessGame* Sender)>;

  ChessGame();
  virtual ~ChessGame() = default;
  ChessGame(const ChessGame&) = delete;
  ChessGame& operator=(const ChessGame&) = delete;

  // --- Position and game state -------------------------------------------------------------
  // The 64-character position text, A8 first.
  std::string Position() const;
  // Reads at most 64 characters, stops at a NUL, keeps only " PNBRQKpnbrqk" (others leave
  // their square empty); "init" / "newgame" in any case give the starting position. Changes
  // nothing but the board; stops the engine first.
  void SetPosition(std::string_view text);
  CastleSet CastlingAllowed() const;
  void SetCastlingAllowed(CastleSet rights);
  Square EnPassant() const;
  void SetEnPassant(Square square);  // only A6..H6 and A3..H3 are accepted
  bool WhiteToMove() const;
  void SetWhiteToMove(bool white);
  int CurrentMove() const;
  void SetCurrentMove(int move);              // ignored
  std::string Version() const;                // always empty
  void SetVersion(std::string_view version);  // ignored
  const BoardCells& Board() const { return pos_.Board; }

  // The position the engine searches, copied under the position lock.
  PositionSnapshot Snapshot() const;

  // Clears GameOver, then stops the engine (StopThinking), then resets: starting position, White
  // to move, move 1, all rights, record reset to that one position. No event, no repaint;
  // PromotionPiece is kept.
  void InitGame();
  // InitGame (the board repaints after it).
  void NewGame();

  // --- Setting up (setup.cpp) ----------------------------------------------------------------
  // A new game from a set position: InitGame, then the position with its side, rights and en
  // passant square, the record starting at its move number and side (RecordStartMove /
  // RecordStartWhite) and its half-move clock counting toward the fifty-move rule (the board
  // repaints after it). A position that cannot be played (CheckPlayable) is refused: false, the
  // reason in `error`, and the game is untouched.
  bool SetUpPosition(const FenPosition& fen, std::string& error);
  // A whole game at once: SetUpPosition(start), then `moves` entered into the record by the rules
  // of movement alone (a game that played on past an automatic draw loads whole; Outcome() judges
  // where it stands), with no event or glide, then the position after `shown` half-moves (kept
  // within the game); the board repaints once after it. The game is checked before anything
  // changes: an unplayable start or an illegal move gives false, the reason in `error` (the move's
  // number and side, e.g. "move 12 for Black: e1g1 is not legal"), and the game is untouched.
  bool LoadGame(const FenPosition& start, const std::vector<BoardMove>& moves, std::size_t shown,
                std::string& error);

  char PromotionPiece() const { return promotionPiece_; }
  void SetPromotionPiece(char piece) { promotionPiece_ = piece; }
  // Set just before OnMate or OnDraw fires (only when that event is assigned) and by
  // DeclareEnding; cleared by the next PerformMove and by InitGame / NewGame.
  bool GameOver() const { return gameOver_; }
  // Set by every StopThinking, cleared by UserMove.
  bool Halted() const { return halted_; }
  // Whether a PerformMove is under way: its events run while the position is only partly made (a
  // handler that plays, navigates or waits in an event loop runs inside it).
  bool MoveInProgress() const { return movesInProgress_ > 0; }

  // --- Rules ---------------------------------------------------------------------------------
  // Whether the side to move may play oldSq to newSq. No move is legal once a draw rule has ended
  // the game: a dead position (IsDeadPosition), a position that stood twice before (by
  // RepetitionKey), or fifty moves of each side without a pawn move or a capture.
  bool IsLegalMove(Square oldSq, Square newSq) const;
  bool HasLegalMove() const;
  // Whether the shown position stood twice before in the record (same side, pieces, rights and
  // en passant capture: RepetitionKey), since the last pawn move or capture.
  bool IsThreefoldRepetition() const;
  // Half-moves since the last pawn move or capture, up to the shown position. Each position of
  // the record keeps its own, so navigation brings it back; the position setters and InitGame
  // start it at 0.
  int HalfMoveClock() const { return halfMoveClock_; }
  // How the game stands at the shown position, judged from it and the record before it (so a jump
  // in the record changes the answer). See game/outcome.h for the order when several rules hold.
  // At the record's end a declared ending is the answer when the position does not end the game.
  GameOutcome Outcome() const;

  // --- Endings by declaration ------------------------------------------------------------------
  // Ends the game at the record's end by a declaration (a resignation, a loss on time), which the
  // position does not decide: from then on Outcome() gives it whenever the end is shown, and no
  // move is legal there, while earlier positions are judged and played from as before. A move
  // played from an earlier position starts a new line and drops the declaration, as InitGame, a
  // set-up position and LoadGame do. Refused (false, nothing changed) for an outcome that is no
  // declared ending, when the shown position is not the record's end, or when the game there is
  // already over. Sets GameOver and stops the engine; no event.
  bool DeclareEnding(GameOutcome ending);
  // The declared ending of the record's end, or Ongoing.
  GameOutcome DeclaredEnding() const { return declared_; }
  // Whether the shown position is the record's end.
  bool AtRecordEnd() const;

  // --- What led to the shown position (navigation.cpp) ----------------------------------------
  // The move that led to the shown position: the record's move before it, after a move or a
  // jump. None at the start of the record, and none once a position setter has changed what the
  // record holds there (its move before then led somewhere else).
  std::optional<BoardMove> LastMove() const;
  // The square of the king of the side to move when it is in check; None otherwise.
  Square CheckedKingSquare() const;
  // The positions of the shown line before the shown one, back to the last pawn move or capture
  // (nothing older can stand again), oldest first.
  std::vector<PositionSnapshot> PositionsSinceIrreversibleMove() const;

  // --- Playing moves -------------------------------------------------------------------------
  // Plays a legal move with all its effects and events and returns what it did; nullopt (and no
  // change but GameOver cleared) for an illegal one. `promotion` is this move's own promotion
  // piece, as PerformMove with a piece takes it; nullopt takes PromotionPiece, as PerformMove
  // without one does. `atStart`, when set, runs once the move is known legal and OnMoveStart has
  // fired, before the board changes: the board lifts and glides the piece there. `atEnd`, when
  // set, runs with the move's value after the move's last event, while MoveInProgress still holds
  // and before PositionChanged: the board draws the move there.
  std::optional<PlayedMove> MakeMove(Square oldSq, Square newSq,
                                     std::optional<char> promotion = std::nullopt,
                                     const std::function<void()>& atStart = {},
                                     const std::function<void(const PlayedMove&)>& atEnd = {});
  // Plays a legal move with all its effects and events; false (and no change but GameOver
  // cleared) for an illegal one. A promotion gives PromotionPiece, which OnPromotion may change
  // for this and later promotions.
  bool PerformMove(Square oldSq, Square newSq);
  // The same with the promotion piece of this move chosen (N, B, R, Q in either case): it is
  // offered to OnPromotion as NewPiece, whose change holds for this move only; PromotionPiece
  // stays as it was. Ignored when the move is no promotion.
  bool PerformMove(Square oldSq, Square newSq, char promotion);
  // A move made by the user: stops the engine, plays, clears Halted, starts the engine.
  bool UserMove(Square oldSq, Square newSq);
  bool UserMove(Square oldSq, Square newSq, char promotion);
  // Replaces the pawn on s (rank 8 or 1) by PromotionPiece in the colour of that rank.
  void ApplyPromotion(Square s) { ApplyPromotion(s, promotionPiece_); }

  // --- Record and navigation -----------------------------------------------------------------
  const GameRecord& Record() const { return record_; }
  // Shows position (m, white) of the record; false, and nothing but the engine stopped, when it
  // lies outside the record.
  bool GotoMove(int m, bool white);
  bool StepBack();
  bool StepForward();
  // Appends one line per half-move of the record ("1. E2-E4", 14 blanks then "E7-E5", ...).
  void GetMoveList(std::vector<std::string>& list) const;

  // --- Events --------------------------------------------------------------------------------
  // Fired by PerformMove once a move is found legal, before anything of it is drawn or made
  // (a glide included): a clock stops here.
  TMoveEvent OnMoveStart;
  // Fired by PerformMove in this order, each when its condition holds for the position the move
  // produced: OnLegalMove, OnCapture, OnPromotion, OnCapture (en passant), OnCastle, OnCheck,
  // OnMate (Outcome() is a mate) or OnStaleMate, OnNoMatingMaterial (both sides below 5 points,
  // whether or not the game goes on), OnThreefoldPosition and OnFiftyMoves (their rule holds and
  // the side to move is neither mated nor stalemated), OnDraw (Outcome() is a draw). The board
  // control adds its OnPaint after them, once it has drawn the move.
  TMoveEvent OnLegalMove;
  TCaptureEvent OnCapture;
  TPromotionEvent OnPromotion;
  TMoveEvent OnCastle;
  TMoveEvent OnCheck;
  TMoveEvent OnMate;
  TMoveEvent OnStaleMate;
  TNotifyEvent OnNoMatingMaterial;
  TNotifyEvent OnThreefoldPosition;
  TNotifyEvent OnFiftyMoves;
  TNotifyEvent OnDraw;

  // --- Engine control hooks ------------------------------------------------------------------
  // Stops the engine and waits until it is parked. Here, with no engine, it only sets Halted;
  // an override must set Halted too (or call this).
  virtual void StopThinking();
  virtual void StartThinking() {}

 protected:
  // Called after every change of the board, side to move, castling rights or en passant square
  // (a move, a jump, a setter, a reset), with the position lock released: an engine waiting for
  // something to search looks again.
  virtual void PositionChanged() {}

  // Guards pos_ against the engine thread's Snapshot(). Never held while a hook or event runs.
  mutable std::mutex positionLock_;
  bool halted_ = false;

  // Stops the engine, plays through play, clears Halted and starts the engine.
  bool PlayUserMove(const std::function<bool()>& play);

 private:
  // InitGame without stopping the engine.
  void ResetToStart();
  // Writes the record of a checked game (LoadGame) and shows the position after `shown`.
  void EnterGame(const FenPosition& start, const std::vector<PositionSnapshot>& positions,
                 const std::vector<BoardMove>& moves, const std::vector<int>& clocks,
                 std::size_t shown);
  // MakeMove with the promotion piece its OnPromotion is offered (and may change).
  std::optional<PlayedMove> PlayMove(Square oldSq, Square newSq, char& promotion,
                                     const std::function<void()>& atStart,
                                     const std::function<void(const PlayedMove&)>& atEnd);
  // Replaces the pawn on s by piece (a queen for anything but N, B, R, Q); the piece placed, or
  // '\0' when s is no square of rank 8 or 1.
  char ApplyPromotion(Square s, char piece);
  bool FiftyMovesPassed() const;
  // Whether a dead position, a threefold repetition or the fifty-move rule has ended the game.
  bool DrawnByRule() const;
  // Whether a declared ending holds at the shown position (the record's end).
  bool EndedByDeclaration() const;

  PositionSnapshot pos_;
  int currentMove_ = 1;
  int halfMoveClock_ = 0;
  GameRecord record_;
  char promotionPiece_ = 'q';
  bool gameOver_ = false;
  GameOutcome declared_ = GameOutcome::Ongoing;
  int movesInProgress_ = 0;  // nested PerformMove calls under way
};
