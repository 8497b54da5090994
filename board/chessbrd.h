// TChessBrd: the chess board control. It is the game (position, record, moves, events) of
// ChessGame shown as a windowless control: it lays the board out, cuts the piece images from a
// piece-set bitmap and draws border, labels, squares, grid lines and pieces.
//
// Contract:
// - Create and use it on the user-interface thread, after the QApplication exists. It owns its
//   bitmaps, pen, font, piece images and poll timer.
// - Layout: an 8 x 8 grid of SizeOfSquare pixels inside a ring of SizeOfBorder pixels. Every full
//   Paint first squares the control: S = ((Width + Height) / 2 - 2 * SizeOfBorder) / 8 (never
//   below 0), then Width = Height = 8 * S + 2 * SizeOfBorder. The SizeOfSquare and SizeOfBorder
//   setters change only Width, so the next Paint takes the mean of the new width and the old
//   height. With S = 0 there is no grid: nothing maps to a square and no piece is drawn.
// - Orientation: WhiteOnTop false shows A8 at the top left, true turns the board half round.
// - Setters of view properties (orientation, labels, font, lines, pen, colours, pictures, an
//   accepted custom piece set) run the full Paint before they return. A custom piece set must be
//   6P x 4P (2 * width == 3 * height); any other is ignored and the set in use stays.
//   Between BeginUpdate and its EndUpdate (nested pairs count as one) a full Paint, whoever asks
//   for it, is only noted: the outermost EndUpdate runs it once, when one was asked for. A host
//   setting many view properties at once (at start-up, at a new size) pays for one Paint. A
//   control that is not visible and has had its first Paint is painted when it is shown instead
//   (Invalidate): until then its backing image still shows what it showed before.
// - Pixel ratio: geometry, mouse input and every size here are in the control's (logical)
//   pixels; the drawing fills the screen's (TGraphicControl). Piece images are drawn at their
//   logical size: a custom set should be made for the screen's pixel ratio (P screen pixels per
//   cell, its devicePixelRatio set); the built-in set is drawn again for a screen that scales,
//   its 40-pixel cells at 40 x ratio screen pixels.
// - Drawing goes into the control's backing image and is flushed to the screen at the next
//   event-loop turn. The partial redraw of the game (DrawSquare, DrawPiece, DrawBoardLines)
//   touches single squares only.
// - The first full Paint cuts the piece images, calls StartThinking and starts PollTimer (500 ms).
//   A full Paint cuts the built-in set again when the screen's pixel ratio has changed.
// - Options beyond the original board (the marks, a timed glide) are off by default: the board
//   then draws and glides exactly as it always has.
// - Engine: the control owns one engine thread (TChessThread), created parked with the control.
//   Until the first full Paint the control counts as loading: StartThinking does nothing. The
//   engine's move and the end of each engine cycle run on the user-interface thread through a
//   cancellable synchronous call (TUiCall); StopThinking waits for the thread to park without
//   dispatching events, serving that call itself. The engine reads the position (and the game's
//   earlier positions) as the last complete change left them, and its move is played only on
//   that position, with no stop since its search began and no move still being made. Destroying
//   the control cancels the call and ends the thread: no move is delivered once destruction has
//   begun.
// - Safe points: no move is played and nothing glides inside a paint, a deferred delete or the
//   events of a move still being made. A start asked for in a paint and the custom engine's
//   trigger are posted to the event loop and looked at again when they run (dropped with the
//   control); the engine's move delivered during another move is refused and searched again.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QAccessible>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <QTimer>

#include "board/chessbrd_coords.h"
#include "engine/chess_thread.h"
#include "engine/thread_priority.h"
#include "game/chess_game.h"
#include "game/san.h"
#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/drag_control.h"
#include "platform/drag_image.h"
#include "platform/font.h"
#include "platform/image_list.h"
#include "platform/pen.h"
#include "platform/time_source.h"
#include "platform/ui_call.h"

class TChessBrd : public TDragControl, public ChessGame {
 public:
  // A coordinate label: its text and the top-left corner it is written at.
  struct CoordLabel {
    QString Text;
    QPoint At;
    bool operator==(const CoordLabel&) const = default;
  };

  explicit TChessBrd(QWidget* parent = nullptr);

  // --- The game's changes, drawn (chessbrd_moves.cpp) -----------------------------------------
  // The game's operations that change the position (ChessGame), each followed by the drawing it
  // needs: a move draws its source empty and lets the piece glide before the board changes, and
  // after its last event the squares it changed (from its PlayedMove), then fires OnPaint while
  // the move is still in progress; a jump redraws the squares whose content changed; a new game,
  // a set position or a loaded game repaint in full. Call them on the board: through a
  // ChessGame pointer the game changes and its events fire, but nothing is drawn.
  bool PerformMove(Square oldSq, Square newSq);
  bool PerformMove(Square oldSq, Square newSq, char promotion);
  bool UserMove(Square oldSq, Square newSq);
  bool UserMove(Square oldSq, Square newSq, char promotion);
  void ApplyPromotion(Square s);
  void SetPosition(std::string_view text);
  void NewGame();
  bool SetUpPosition(const FenPosition& fen, std::string& error);
  bool LoadGame(const FenPosition& start, const std::vector<BoardMove>& moves, std::size_t shown,
                std::string& error);
  bool GotoMove(int m, bool white);
  bool StepBack();
  bool StepForward();
  // Redraws the squares whose content differs from old (a 64-character position text), then the
  // grid lines.
  void RedrawChangedSquares(std::string_view old);

  // --- Geometry ------------------------------------------------------------------------------
  int SizeOfSquare() const { return sizeOfSquare_; }
  void SetSizeOfSquare(int size);
  int SizeOfBorder() const { return sizeOfBorder_; }
  void SetSizeOfBorder(int size);
  bool WhiteOnTop() const { return whiteOnTop_; }
  void SetWhiteOnTop(bool whiteOnTop);
  CoordSet DisplayCoords() const { return displayCoords_; }
  void SetDisplayCoords(CoordSet sides);
  const TFont& CoordFont() const { return coordFont_; }
  void SetCoordFont(const TFont& font);
  bool Resizable() const { return resizable_; }
  void SetResizable(bool resizable) { resizable_ = resizable; }
  int ResizeMinSize() const { return resizeMinSize_; }
  void SetResizeMinSize(int size);
  int ResizeMaxSize() const { return resizeMaxSize_; }
  void SetResizeMaxSize(int size);

  // Top-left pixel of a square (1..64) in control coordinates.
  QPoint SquareOrigin(Square square) const;
  // The square under a control pixel; None outside the grid, the border included.
  Square SquareAtPoint(int x, int y) const;
  static bool IsLightSquare(Square square);
  // The labels DrawBorder writes, in drawing order; empty when they do not fit (the font's size
  // exceeds the border or the square).
  std::vector<CoordLabel> CoordLabels() const;

  // --- Piece sets and pictures ---------------------------------------------------------------
  static bool HasPicture(const TBitmap* bitmap);
  static bool IsValidPieceSet(const TBitmap* bitmap);
  void LoadBuiltInPieceSet();
  // Cuts the piece images from the custom set when it is valid, else from the built-in set drawn
  // for the control's pixel ratio (until the first Paint, the committed set).
  void BuildPieceImages();
  // The image of a piece letter in PieceImages; -1 for any other character.
  int PieceImageIndex(char letter) const;
  const TImageList& PieceImages() const { return pieceImages_; }
  // The side of the piece images in their own pixels, and their device pixel ratio.
  int PieceImageSize() const { return pieceImageSize_; }
  qreal PieceImageRatio() const { return pieceImageRatio_; }
  // How far a piece image lies inside its square, in logical pixels: centred to the screen pixel
  // (rounded toward zero), so between two logical pixels when the ratio is above 1.
  qreal PieceInset() const;
  const TBitmap& BuiltInPieceSet() const { return builtInPieceSet_; }

  // The picture setters copy the picture (nullptr empties the control's own).
  const TBitmap& CustomPieceSet() const { return customPieceSet_; }
  void SetCustomPieceSet(const TBitmap* pieceSet);
  const TBitmap& SquareLight() const { return squareLight_; }
  void SetSquareLight(const TBitmap* picture);
  const TBitmap& SquareDark() const { return squareDark_; }
  void SetSquareDark(const TBitmap* picture);
  const TBitmap& BorderBitmap() const { return borderBitmap_; }
  void SetBorderBitmap(const TBitmap* picture);
  TColor SquareColorLight() const { return squareColorLight_; }
  void SetSquareColorLight(TColor color);
  TColor SquareColorDark() const { return squareColorDark_; }
  void SetSquareColorDark(TColor color);
  TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(TColor color);

  // --- Engine control (chessbrd_engine.cpp) ---------------------------------------------------
  bool ComputerPlaysWhite() const { return computerPlaysWhite_; }
  void SetComputerPlaysWhite(bool on);
  bool ComputerPlaysBlack() const { return computerPlaysBlack_; }
  void SetComputerPlaysBlack(bool on);
  int SearchDepth() const { return searchDepth_; }
  void SetSearchDepth(int depth);  // kept within 1..8
  TThreadPriority ThinkingPriority() const { return thinkingPriority_; }
  void SetThinkingPriority(TThreadPriority priority);
  bool CustomEngine() const { return customEngine_; }
  // Stops the built-in engine first.
  void SetCustomEngine(bool on);
  // Whether the engine thread is searching; a written value would be ignored.
  bool Thinking() const;

  // Built-in engine: clears the stop request and resumes the thread. Custom engine: asks
  // OnCalculateMove for a move and plays it when the computer is to move and not halted. Called
  // inside a paint, it does this once the paint is over (posted, and skipped if the engine was
  // stopped in between).
  void StartThinking() override;
  // Sets Halted, raises the stop request and waits until the built-in engine thread has parked,
  // whatever GameOver and CustomEngine say. It dispatches no event while it waits: it serves the
  // engine's synchronous calls itself, running its ThinkingFinished and dropping a move the
  // search delivers meanwhile. Returns at once when called from inside the engine's own
  // synchronous call (the thread parks after that call).
  void StopThinking() override;
  // The engine thread, for observation (its search count, whether it is idle).
  const TChessThread& EngineThread() const { return *engineThread_; }
  // Ends the engine thread (no move is delivered once destruction has begun).
  ~TChessBrd() override;

  TThinkEvent OnCalculateMove;
  TMoveEvent OnCalculationFailed;

  // An engine outside the board (a program the host runs): with OutsideEngine on, StartThinking
  // asks for the computer's move through OnRequestMove, with a ticket, wherever it would resume
  // the built-in engine (the computer to move, a legal move left, not stopped since); the host
  // answers later with DeliverMove, which plays the move as the built-in engine's is played (a
  // glide, the same events), then starts thinking again. Any StopThinking and any change of the
  // position withdraw the request (OnWithdrawMove) and make its ticket stale. Thinking() is true
  // while a request is open. The setter stops the engine first.
  bool OutsideEngine() const { return outsideEngine_; }
  void SetOutsideEngine(bool on);
  enum class TDelivery { Accepted, Stale, Illegal };
  // Stale: the ticket's request was withdrawn; nothing happens. Illegal: the move is not legal in
  // the position it was asked for; nothing happens and the request stays open. Accepted: the move
  // is played now, or once the move being made or the paint is over (and dropped if the request
  // is withdrawn before).
  TDelivery DeliverMove(unsigned ticket, Square from, Square to, char promotion = '\0');
  // Whether the request of that ticket is open (a move delivered for it would be judged).
  bool AwaitsMove(unsigned ticket) const { return requestOpen_ && ticket == ticket_; }
  // Whether the engine, built-in or outside, was left stopped: StopThinking since the last start.
  bool EngineStopped() const;
  std::function<void(TChessBrd* sender, unsigned ticket)> OnRequestMove;
  std::function<void(TChessBrd* sender)> OnWithdrawMove;

 protected:
  // Every event the control handles (but a queued call or its deletion) posts the custom-engine
  // trigger, which runs from the event loop.
  bool event(QEvent* event) override;
  // Wakes an idle engine thread to look at the new position.
  void PositionChanged() override;

 public:
  // --- Painting ------------------------------------------------------------------------------
  bool BoardLines() const { return boardLines_; }
  void SetBoardLines(bool on);
  const TPen& LineStyle() const { return lineStyle_; }
  void SetLineStyle(const TPen& pen);
  bool FirstPaintDone() const { return firstPaintDone_; }
  const QTimer& PollTimer() const { return pollTimer_; }
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

  // The full repaint: OnPaint, the size rule, border, squares with lines, pieces.
  void Paint() override;
  void DrawBorder();
  void DrawSquares();
  void DrawPieces();
  // The partial redraw: one square's background with its marks, one piece image, the grid lines.
  void DrawSquare(Square square);
  void DrawPiece(Square square, char letter);
  void DrawBoardLines();
  // Fired first by every full Paint, and after the events of every move once it is drawn.
  TNotifyEvent OnPaint;

  // --- Marks on the board (chessbrd_marks.cpp) ------------------------------------------------
  // Each mark is off by default, and the board then draws as it always has. A mark lies over the
  // square's colour or picture, under the grid lines and the piece; the setters repaint at once.
  // - ShowLastMove: the source and target squares of the move that led to the shown position
  //   are tinted with LastMoveColor, blended half over the square. After a move or a jump in the
  //   record that is the record's move before the shown position; there is none at the start of
  //   the record, and none once a position setter has changed what the record holds there.
  // - ShowCheck: when the king of the side to move is in check, its square glows in CheckColor
  //   from the centre out.
  // The marks follow every change of the position: the squares that gain or lose one are
  // redrawn then (square, piece, lines), so the partial redraw keeps them right.
  bool ShowLastMove() const { return showLastMove_; }
  void SetShowLastMove(bool on);
  bool ShowCheck() const { return showCheck_; }
  void SetShowCheck(bool on);
  TColor LastMoveColor() const { return lastMoveColor_; }
  void SetLastMoveColor(TColor color);
  TColor CheckColor() const { return checkColor_; }
  void SetCheckColor(TColor color);
  // The squares marked now; None where there is no such mark.
  Square LastMoveFrom() const { return marks_.from; }
  Square LastMoveTo() const { return marks_.to; }
  Square CheckSquare() const { return marks_.check; }

  // --- Arrows over the board (chessbrd_arrows.cpp) ----------------------------------------------
  // ShowArrows, off by default like the marks: the arrows the host sets, each from the centre of
  // one square to the centre of another, drawn in ArrowColor (an orange apart from the last-move
  // tint) over the pieces. They lie on a transparent layer of their own above the board's drawing,
  // which takes no input, so the partial redraw, a glide and the marks never cut them; they follow
  // the orientation and the square size. The host sets and clears them: a move or a jump leaves
  // them as they are. Arrows with None or the same square at both ends are not drawn.
  struct TArrow {
    Square from = None;
    Square to = None;
    bool operator==(const TArrow&) const = default;
  };
  bool ShowArrows() const { return showArrows_; }
  void SetShowArrows(bool on);
  const std::vector<TArrow>& Arrows() const { return arrows_; }
  void SetArrows(std::vector<TArrow> arrows);
  void ClearArrows() { SetArrows({}); }
  TColor ArrowColor() const { return arrowColor_; }
  void SetArrowColor(TColor color);
  // Draws the arrows with `painter` in the control's pixels (the layer's paint).
  void DrawArrows(QPainter& painter) const;

  // --- Mouse: drag and drop, resizing (chessbrd_mouse.cpp) -----------------------------------
  // A press of any button on a piece of the side to move, when the computer does not play that
  // side, requests a drag of it (DragSource); a press on any other piece starts nothing. While
  // it is dragged its image follows the pointer, half a square up and left of it, and a drop is
  // accepted on the piece's own square or where IsLegalMove holds, never while the engine is
  // thinking. An accepted drop plays the move through UserMove (DropSquare) or, on its own
  // square, puts the piece back; any other end of the drag puts it back and fires
  // OnIllegalMove. A change of the position under a drag (the engine's move, a host's call)
  // ends the drag quietly, the piece back on its square, with no event. (ClickToMove and the
  // promotion chooser change this where their options say; DragSource and DropSquare are then
  // the last move a person placed, by drop, click or key.) A Resizable
  // board follows the left button dragged from its bottom-right 10 x 10 pixels: the width
  // becomes the larger pointer coordinate, kept within ResizeMinSize .. ResizeMaxSize.
  Square DragSource() const { return dragSource_; }
  Square DropSquare() const { return dropSquare_; }
  bool Resizing() const { return resizing_; }
  TCursor SavedCursor() const { return savedCursor_; }
  TOneSquareEvent OnIllegalMove;

  // --- Input options (chessbrd_input.cpp, chessbrd_input_marks.cpp, chessbrd_chooser.cpp,
  //     chessbrd_keyboard.cpp, chessbrd_accessible.cpp) ----------------------------------------
  // Each option is off by default, and off the control behaves and draws as without it.
  //
  // PromotionChooser: a person's promoting drop or click plays nothing yet. The pawn leaves its
  // square and a light card over the board offers the four pieces of the mover's colour: the
  // queen on the promotion square, then rook, bishop and knight on the squares below it toward
  // the board's centre as seen on screen. A left click on one plays the move with that piece
  // (UserMove with the piece); any other press, Escape, CancelPendingInput, a change of the
  // position, of the orientation or of the size cancels: the pawn is back, nothing is played and
  // no event fires. With KeyboardControl the arrow keys along the card pick a piece and Enter or
  // Space plays it.
  bool PromotionChooser() const { return promotionChooser_; }
  void SetPromotionChooser(bool on);
  // ClickToMove: a left click (press and release within the drag threshold) on a piece the
  // person may move selects it; a click on a square the selected piece may move to plays the
  // move as a drop does (no glide); a click on another own piece selects that one, a second
  // click on the selected piece, a click anywhere else or a right click clears the selection.
  // Such a click fires no OnIllegalMove, and only the left button selects or drags.
  bool ClickToMove() const { return clickToMove_; }
  void SetClickToMove(bool on);
  // ShowLegalTargets: while a piece is held (dragged) or selected, each square it may move to
  // shows a dot, or a ring when the move captures (en passant included).
  bool ShowLegalTargets() const { return showLegalTargets_; }
  void SetShowLegalTargets(bool on);
  // KeyboardControl: the board takes the keyboard focus by Tab (not by a click). While it has
  // the focus a frame marks the focus square; the arrow keys move it as seen on screen, Enter or
  // Space act on it as a click does (ClickToMove or not), Escape cancels what is open. It then
  // claims these keys from the window's shortcuts (Escape only while something is open).
  bool KeyboardControl() const { return keyboardControl_; }
  void SetKeyboardControl(bool on);

  // The selected piece's square (None when none is); held pieces are DragSource.
  Square SelectedSquare() const { return selected_; }
  // The keyboard's focus square; None until the board first had the keyboard focus.
  Square FocusSquare() const { return focus_; }
  // The open promotion chooser: its move, and the square under each of its four choices
  // (0 queen, 1 rook, 2 bishop, 3 knight); None when it is closed.
  bool ChooserOpen() const { return chooser_.to != None; }
  Square ChooserFrom() const { return chooser_.from; }
  Square ChooserTo() const { return chooser_.to; }
  Square ChooserSquare(int choice) const;
  // The choice the keyboard points at while the chooser is open.
  int ChooserHighlight() const { return chooser_.highlight; }
  // Whether a drag, the chooser or a selection is open (what Escape would cancel).
  bool HasPendingInput() const;
  // Cancels all of them: a drag ends as Escape ends it (the piece back, OnIllegalMove), the
  // chooser and the selection close without an event.
  void CancelPendingInput();
  // Screen readers see the board as a table of 64 cells in screen order, named like
  // "e4, white knight" or "e4, empty" (installed by the constructor). While a piece is held or
  // selected its cell adds "picked up" and each of its targets "can move here" or "can take";
  // while the promotion chooser is open the cells under its card are named for their choice
  // ("e8, promote to queen"). Each cell's press action is PressCell.
  static void InstallAccessibility();
  // The accessible name of the cell at a screen column and row.
  QString CellName(int column, int row) const;
  // What a click on the cell at a screen column and row does: picks a choice of the open chooser
  // (anything else closes it), else selects, moves or clears as a click would. Nothing while the
  // board is disabled or takes no clicks.
  void PressCell(int column, int row);
  // Called with every accessibility event the board sends (NameChanged and Focus with the
  // cell's index as child), whether or not a screen reader listens; lets an observer follow them.
  std::function<void(QAccessibleEvent* event)> OnAccessibleUpdate;

  // --- Move animation (chessbrd_animation.cpp) -------------------------------------------------
  // Moves not dropped by the mouse glide (knights along the horizontal, then the vertical); the
  // thread is busy throughout: no event is handled during a glide.
  // - AnimationDuration 0 (the default): one pixel a step between the squares' top-left
  //   corners; every step is on the screen before the next, and with AnimationDelay > 0 each
  //   lasts more than that many milliseconds.
  // - AnimationDuration d > 0: the glide lasts d milliseconds, from where the piece stands on its
  //   square to where it will stand on the target, at an even speed (a knight's two legs share
  //   the time by their length). One frame per refresh of the screen (60 Hz when the screen does
  //   not say), each on the screen before the thread sleeps until the next; the first shows the
  //   piece at its start and the last at its end. AnimationDelay is not used then, and a board
  //   that is not visible plays its moves without a glide.
  bool AnimateMoves() const { return animateMoves_; }
  void SetAnimateMoves(bool on) { animateMoves_ = on; }
  int AnimationDelay() const { return animationDelay_; }
  void SetAnimationDelay(int milliseconds) { animationDelay_ = milliseconds; }
  int AnimationDuration() const { return animationDuration_; }
  void SetAnimationDuration(int milliseconds) { animationDuration_ = std::max(0, milliseconds); }
  // The clock a timed glide reads and sleeps on (the machine's by default); a test hands in one
  // it advances itself. It must outlive the board.
  TTimeSource& TimeSource() const { return *timeSource_; }
  void SetTimeSource(TTimeSource& source) { timeSource_ = &source; }
  // Glides the piece standing on `from`; if a drag is under way it only ends the drag's
  // overlay (the move then ends the drag itself, the lifted piece back on its square).
  void AnimateMove(Square from, Square to, int delay);
  // One step per pixel, both ends included, in the parent window's coordinates.
  void GlideHorizontal(int x1, int x2, int y, int delay);
  void GlideVertical(int y1, int y2, int x, int delay);
  // Along the longer axis; the other coordinate adds up the slope and is truncated.
  void GlideStraight(QPoint from, QPoint to, int delay);
  // The overlay that shows a dragged or gliding piece.
  TDragImage& DragImage() { return dragImage_; }

 protected:
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void DragOver(QObject* Source, int X, int Y, TDragState State, bool& Accept) override;
  void DragDrop(QObject* Source, int X, int Y) override;
  void DragCanceled() override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // While the chooser is open, Escape anywhere in the application cancels it.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Whether a move from oldSq to newSq glides (animation on, not the move the mouse has just
  // dropped, not inside a paint).
  bool ShouldAnimate(Square oldSq, Square newSq) const;
  void AnimateMove(Square oldSq, Square newSq);

 private:
  // The overlay lies over the parent window (the control itself when it has none), at the
  // control's position in it.
  QWidget* OverlayWindow();
  QPoint OverlayOrigin() const;
  // Hides, ends and detaches the overlay; harmless when it is idle.
  void EndOverlay();
  // Draws the dragged piece back on its square and fires OnIllegalMove.
  void PutBack();
  // Whether a person may pick up the piece on a square now.
  bool MayPickUp(Square square) const;
  // A person's move, from a drop, a click or the keyboard: the promotion chooser opens for a
  // promotion when it is on; otherwise the move is played as a drop (no glide). Whether it was
  // played or the chooser opened.
  bool PlacePersonMove(Square from, Square to);
  bool PlayPlacedMove(Square from, Square to, char promotion);
  // Ends a drag requested or under way because the position changed, without an event.
  void AbortDragForNewPosition();
  void GlideStep(int x, int y, int delay);
  // A move with its drawing: PerformMove with the promotion piece MakeMove takes.
  bool PlayDrawnMove(Square from, Square to, std::optional<char> promotion);
  // The squares a move changed, but its source (drawn before the move), with what stands on them
  // now, then the grid lines.
  void DrawPlayedMove(const PlayedMove& move);
  // Runs change and, when it says it changed the game, redraws the squares it changed.
  bool RedrawAfter(const std::function<bool()>& change);
  // The glide of AnimationDuration > 0 between two overlay positions.
  void TimedGlide(QPoint start, QPoint end, bool knight);

  // Input options (chessbrd_input.cpp and the files beside it).
  static constexpr int kChoices[] = {0, 1, 2, 3};  // queen, rook, bishop, knight
  struct Chooser {
    Square from = None;
    Square to = None;
    int highlight = 0;
    bool whiteOnTop = false;  // the geometry it was drawn for
    int square = 0;
    int border = 0;
  };
  // What a click, or Enter on the focus square, does on a square (the chooser closed).
  void ClickSquare(Square square);
  void Select(Square square);
  // The piece whose targets are shown: the held one, else the selected one.
  Square MarkedSource() const;
  // Squares that carry a mark now (selection, targets, focus).
  std::vector<Square> MarkedSquares() const;
  // Redraws squares with what stands on them (the lifted or choosing pawn's square empty).
  void RedrawSquares(const std::vector<Square>& squares);
  // Runs change, then redraws every square marked before or after it.
  void ChangeMarks(const std::function<void()>& change);
  // The letter a square shows: blank for the lifted piece's and the choosing pawn's square.
  char ShownLetter(Square square) const;
  // Whether the focus square is drawn (the option on, the board focused, no chooser open).
  bool FocusShown() const;
  // After a complete change of the position: a drag, the selection and the chooser end, and
  // screen readers hear of the changed cells.
  void InputPositionChanged();
  // The marks of one square, drawn over its background by DrawSquare.
  void DrawSquareMarks(Square square);
  // Marks and the chooser over a full repaint (called by Paint after the pieces).
  void DrawInputOverlay();
  void OpenChooser(Square from, Square to);
  void CloseChooser();
  void Choose(int choice);
  // The choice under a control point; -1 when none.
  int ChoiceAt(int x, int y) const;
  void DrawChooser();
  // Screen cell (column, row) of a choice.
  QPoint ChoiceCell(int choice) const;
  // The keyboard (chessbrd_keyboard.cpp).
  bool ClaimsKey(const QKeyEvent* key) const;
  void MoveFocus(int dx, int dy);
  void SetFocusSquare(Square square);
  // Accessibility (chessbrd_accessible.cpp): events for the cells whose names changed since the
  // last call, and for the focus square.
  void UpdateAccessibleCells();
  void NotifyAccessibleFocus();
  void SendAccessibleEvent(QAccessibleEvent* event);

  bool promotionChooser_ = false;
  bool clickToMove_ = false;
  bool showLegalTargets_ = false;
  bool keyboardControl_ = false;
  Square selected_ = None;
  Square held_ = None;          // the lifted piece's square while a drag is under way
  bool pressSelected_ = false;  // the pressed piece was selected before the press
  Chooser chooser_;
  Square focus_ = None;
  std::vector<QString> accessibleNames_;  // the cell names last announced, in screen order

  Square dragSource_ = None;
  Square dropSquare_ = None;
  bool dropping_ = false;  // DragDrop is playing the dropped move
  bool resizing_ = false;
  TCursor savedCursor_ = crDefault;
  bool animateMoves_ = true;
  int animationDelay_ = 0;
  int animationDuration_ = 0;
  TTimeSource* timeSource_ = &SystemTime();
  TDragImage dragImage_{pieceImages_};

 private:
  // Screen column and row (0..7) of a square in the current orientation.
  QPoint ScreenCell(Square square) const;
  void ApplySizeRule();
  // Fills the clipping region with the picture tiled from (0, 0), or with the colour.
  void FillArea(const TBitmap& picture, TColor color);
  void GridLines();

  int sizeOfSquare_ = 40;
  int sizeOfBorder_ = 24;
  int boardLeft_ = 24;
  int boardTop_ = 24;
  bool whiteOnTop_ = false;
  CoordSet displayCoords_;
  TFont coordFont_;
  bool resizable_ = false;
  int resizeMinSize_ = 100;
  int resizeMaxSize_ = 1000;

  TImageList pieceImages_{40, 40};
  std::array<std::array<int, 6>, 2> pieceImageIndexes_{};
  int pieceImageSize_ = 40;
  qreal pieceImageRatio_ = 1;
  TBitmap builtInPieceSet_;
  // The built-in set drawn for the last pixel ratio above 1 it was needed at.
  TBitmap builtInPieceSetScaled_;
  const TBitmap& BuiltInPieceSetFor(qreal ratio);
  void CutPieceImages(const TBitmap& set);
  TBitmap customPieceSet_;
  TBitmap squareLight_;
  TBitmap squareDark_;
  TBitmap borderBitmap_;
  TColor squareColorLight_ = clSilver;
  TColor squareColorDark_ = clGray;
  TColor borderColor_ = clBlack;

  std::atomic<bool> computerPlaysWhite_{false};
  std::atomic<bool> computerPlaysBlack_{false};
  std::atomic<int> searchDepth_{1};
  std::atomic<TThreadPriority> thinkingPriority_{tpNormal};
  std::atomic<bool> customEngine_{false};
  // The engine side of the control (chessbrd_engine.cpp). The engine thread reaches the board
  // through EngineHost: EnginePlaysSide .. Synchronize run on the engine thread, PlayEngineMove
  // and ThinkingFinished inside its synchronous call.
  //
  // A member rather than a base class: the thread calls the host until the board's destructor
  // has joined it, while the destructors of classes derived from the board have already run, and
  // they rewrite the board's own virtual table pointer, never a member's.
  class EngineHost : public TChessThreadHost {
   public:
    explicit EngineHost(TChessBrd& board) : board_(board) {}
    bool EnginePlaysSide(bool white) const override { return board_.EnginePlaysSide(white); }
    PositionSnapshot EnginePosition() const override { return board_.EnginePosition(); }
    std::vector<PositionSnapshot> EngineHistory() const override { return board_.EngineHistory(); }
    int EngineDepth() const override { return board_.searchDepth_; }
    TThreadPriority EnginePriority() const override { return board_.thinkingPriority_; }
    TSyncResult Synchronize(TEngineCall kind, const std::function<void()>& call) override {
      return board_.Synchronize(kind, call);
    }
    bool PlayEngineMove(Square from, Square to, char promotion) override {
      return board_.PlayEngineMove(from, to, promotion);
    }
    void ThinkingFinished() override { board_.ThinkingFinished(); }

   private:
    TChessBrd& board_;
  };
  void CreateEngine();
  bool ComputerToMove() const;
  void TriggerCustomEngine();
  void PostCustomEngineTrigger();
  void PostStartThinking();
  bool EnginePlaysSide(bool white) const;
  // The engine sees the position as it stood when the last change was complete (PositionChanged),
  // never one that a move is still making, and with it the positions before it.
  PositionSnapshot EnginePosition() const;
  std::vector<PositionSnapshot> EngineHistory() const;
  // Whether the position is the one the last completed change left (no move or setter is still
  // at work on it, e.g. in a handler of the move's events).
  bool PositionSettled() const { return Snapshot() == EnginePosition(); }
  TSyncResult Synchronize(TEngineCall kind, const std::function<void()>& call);
  // Plays the engine's move with the promotion piece its search chose.
  bool PlayEngineMove(Square from, Square to, char promotion);
  void ThinkingFinished();
  EngineHost engineHost_{*this};
  TUiCall engineCalls_;
  std::unique_ptr<TChessThread> engineThread_;
  bool customEngineMoving_ = false;  // guards against a nested custom-engine move
  bool triggerPosted_ = false;       // a custom-engine trigger waits in the event loop
  // What the engine reads, written by PositionChanged; guarded by the position lock.
  PositionSnapshot enginePosition_;
  std::vector<PositionSnapshot> engineHistory_;
  unsigned stopCalls_ = 0;  // StopThinking calls so far
  // The outside engine (chessbrd_engine.cpp).
  void RequestOutsideMove();
  void WithdrawOutsideRequest();
  void PlayDeliveredMove(unsigned ticket, BoardMove move);
  std::atomic<bool> outsideEngine_{false};
  bool outsideStopped_ = true;  // StopThinking since the last StartThinking
  bool requestOpen_ = false;    // OnRequestMove asked and no move or withdrawal since
  unsigned ticket_ = 0;         // the open request's ticket
  PositionSnapshot requested_;  // the position it was asked for
  int painting_ = 0;            // Paint is running (nested count)
  int updating_ = 0;            // BeginUpdate without its EndUpdate (nested count)
  bool paintAsked_ = false;     // a Paint asked for while updating_

  // The marks (chessbrd_marks.cpp): the squares marked now, and the mark images of one square,
  // made again when the square's size or a colour changes.
  struct Marks {
    Square from = None;
    Square to = None;
    Square check = None;
    bool operator==(const Marks&) const = default;
  };
  // The marks the options ask for on the shown position.
  Marks WantedMarks() const;
  // Takes the wanted marks and redraws the squares that gained or lost one.
  void UpdateMarks();
  // The marks of one square over its fill (DrawSquare), and of every marked square (DrawSquares).
  void DrawMark(Square square);
  void DrawMarks();
  bool FitsSquare(const QImage& mark) const;
  const QImage& LastMoveTint();
  const QImage& CheckGlow();
  bool showLastMove_ = false;
  bool showCheck_ = false;
  TColor lastMoveColor_ = RGBColor(155, 199, 0);
  TColor checkColor_ = RGBColor(255, 0, 0);
  Marks marks_;
  QImage lastMoveTint_;
  QImage checkGlow_;

  // The arrows (chessbrd_arrows.cpp) and the layer that shows them, made when first needed.
  void UpdateArrowLayer();
  bool showArrows_ = false;
  std::vector<TArrow> arrows_;
  TColor arrowColor_ = RGBColor(240, 120, 20);
  QWidget* arrowLayer_ = nullptr;

  bool boardLines_ = false;
  TPen lineStyle_;
  bool firstPaintDone_ = false;
  QTimer pollTimer_;
};
