// GameWindow: the game's only window. It is borderless and covers the screen; in its middle the
// 800 x 600 central panel holds the background picture, the board frame, the board, the move
// list, the indicator pictures, the transparent active areas over the painted menu entries, the
// whose-move line, the result banner, the click shield, the new-game panel and the key help.
//
// Contract:
// - Create it on the user-interface thread of a running QApplication. It owns every element
//   (as Qt children), the board and so the engine, and the sound and link seams it is given.
// - The elements are public fields, each at its rectangle in the central panel (or the new-game
//   panel), stacked in the order they are declared, later over earlier. ClickShield takes every
//   click in its rectangle while shown; ExitArea, MoveList and NewGamePanel lie above it, so
//   EXIT, the list and the panel work while the panel is open (and so do OPEN GAME and SAVE
//   GAME, declared with the file commands). While the shield is shown, the board and the active
//   areas below it are disabled too, so that neither the keyboard nor a screen reader reaches
//   what the mouse cannot.
// - Every active area is a named control for the keyboard and screen readers (active_area.h):
//   Tab and Shift+Tab go through them in reading order, the new-game panel's first, the board
//   and the move list where they stand; the levels and game modes tell which is chosen, the
//   switches are named as they are painted.
// - What the window shows of the game (the result banner, the whose-move line, the list's last
//   line and its marked line) follows the board's shown position: it is brought up to date by
//   every command of the window and, once each move is complete, after the board's events. It
//   runs no timer of its own.
// - The list marks the cell of the half-move that led to the shown position (none at the start);
//   only a person's choice of a cell navigates, the window's own marking never does.
// - Keys are window-wide shortcuts (the table in game_window_keys.cpp, which the key help lists);
//   those of entries under the click shield rest while it is shown;
//   Escape reaches the window when the element with the focus leaves it, and never closes it.
// - The level, the sound switch and the board lines are remembered between runs (remembered.h);
//   the game behind the first panel plays at the remembered level.
// - The game in progress is kept in the autosave file (AutosavePath()) and restored by the next
//   window: see the block "The game kept between runs" below.
// - Every sound goes through the sound rule (PlaySound): nothing while SoundOn() is false.
// - The window sets only the board's published properties and calls its public operations; the
//   built-in engine runs inside the board, an engine program in a UciOpponent of the window that
//   the board asks through its outside engine (see "Engines as opponents" below).
// - Sounds are handed over by bare file name; the player resolves them in the working folder.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include "app/active_area.h"
#include "app/clock_display.h"
#include "app/command_line.h"
#include "app/engine_list.h"
#include "app/help_overlay.h"
#include "app/hint_search.h"
#include "app/levels.h"
#include "app/move_table.h"
#include "app/result_banner.h"
#include "app/saved_game.h"
#include "app/spoken_status.h"
#include "app/uci_opponent.h"
#include "board/chessbrd.h"
#include "game/chess_clock.h"
#include "game/pgn.h"
#include "platform/sound.h"
#include "platform/time_source.h"
#include "platform/web_link.h"

class GameWindow final : public QWidget {
 public:
  // Null seams are replaced by the real ones: SDL sound and the desktop's link handler.
  explicit GameWindow(std::unique_ptr<TSoundPlayer> sound = nullptr,
                      std::unique_ptr<TLinkOpener> links = nullptr);
  ~GameWindow() override;

  // Makes the window cover the whole screen, with or without a window manager, its layout at
  // the largest factor the screen holds (or the pinned one).
  void ShowCoveringScreen();
  // Makes it a normal window with a title bar, which the player may move and resize, sized to
  // the layout at the largest factor the free part of the screen holds (or the pinned one), no
  // smaller than the factor-1 layout; its layout follows its size by the same steps, centred in
  // it. Coming back from full screen it takes its earlier geometry again.
  void ShowInWindow();
  // F11: full screen to a normal window and back; the choice is remembered for the next run.
  void ToggleWindowMode();
  bool InWindow() const { return inWindow_; }

  // --- Scale (game_window_scale.cpp) -------------------------------------------------------------
  // The factor the 800 x 600 layout is drawn at: each element at its factor-1 rectangle times
  // the factor, pictures and pieces drawn at the size shown, lettering by pixel size.
  double Scale() const { return scale_; }
  // Pins the factor (--scale) instead of choosing it from the room on the screen.
  void SetPinnedScale(std::optional<double> factor);
  // Lays the window out at a factor (1 to 4 in steps of 0.25).
  void SetScale(double factor);
  // The move list's line height at the window's factor.
  int ListLineHeight() const;

  // --- Elements of the central panel, bottom to top -------------------------------------------
  QWidget* CentralPanel;
  QLabel* Background;
  QLabel* SoundOffCover;
  QLabel* BoardFrame;
  TChessBrd* Board;
  TActiveArea* NewGameArea;
  TActiveArea* RotateBoardArea;
  TActiveArea* SoundArea;
  QLabel* LevelMarker;
  QLabel* ShowBoardlinesCover;
  TActiveArea* BoardLinesArea;
  QLabel* TwoPlayersPicture;
  TActiveArea* RulesArea;
  TActiveArea* WebSiteArea;
  TActiveArea* SupportArea;
  TActiveArea* BackArea;
  TActiveArea* PlayArea;
  TActiveArea* NextArea;
  QWidget* ResignDimmer;    // dims RESIGN's lettering while the game is over
  TActiveArea* ResignArea;  // disabled while the game at the record's end is over
  TActiveArea* HintArea;
  std::array<TActiveArea*, kLevels.size()> LevelEntryAreas;  // over the LEVEL group's entries
  // Under the levels while an engine program plays: its name and Elo, the marker beside them.
  QLabel* EngineLevelText;
  TActiveArea* EngineLevelArea;
  QLabel* WhoseMoveLine;                                     // in the strip under the frame
  TSpokenStatus* SpokenStatus;  // over the whose-move line: what screen readers are told
  TResultBanner* ResultBanner;  // over the board's middle rows
  TActiveArea* ClickShield;
  TActiveArea* ExitArea;
  TMoveTable* MoveList;  // the moves in standard notation, one row per move
  QWidget* NewGamePanel;
  // --- Elements of the new-game panel, bottom to top ------------------------------------------
  QLabel* NewGameBackground;
  QLabel* LevelTick;
  TActiveArea* PlayWhiteArea;
  TActiveArea* PlayBlackArea;
  TActiveArea* TwoPlayersArea;
  TActiveArea* CancelArea;
  std::array<TActiveArea*, kLevels.size()> LevelAreas;  // indexed by TLevel, NOVICE first
  // Under the two groups: the opponent of the next game (BRENVIK or a found engine, cycled by
  // pressing it) and, for an engine that can be weakened, its Elo. The row below is kept free.
  QLabel* OpponentText;
  QLabel* EloCaption;
  QLabel* EloText;
  QLabel* EloDownText;
  QLabel* EloUpText;
  TActiveArea* OpponentArea;
  TActiveArea* EloDownArea;
  TActiveArea* EloUpArea;
  // At the rows' right ends: ADD ENGINE, and REMOVE while an added engine is chosen.
  QLabel* AddEngineText;
  QLabel* RemoveEngineText;
  TActiveArea* AddEngineArea;
  TActiveArea* RemoveEngineArea;
  // --- Over everything --------------------------------------------------------------------------
  THelpOverlay* HelpOverlay;

  // The two frame pictures; BoardFrame shows the one that matches the board's orientation.
  QPixmap FrameBlackAtBottom;  // Black at the bottom: h..a along the bottom edge; null until shown
  QPixmap FrameWhiteAtBottom;  // White at the bottom: a..h along the bottom edge

  TActiveArea* LevelArea(TLevel level) const { return LevelAreas[static_cast<int>(level)]; }
  TActiveArea* LevelEntryArea(TLevel level) const {
    return LevelEntryAreas[static_cast<int>(level)];
  }
  bool SoundOn() const { return soundOn_; }
  TLevel PendingLevel() const { return pendingLevel_; }

  // --- Handlers -----------------------------------------------------------------------------
  void ExitClick();
  // New game and playing strength.
  void NewGameClick();
  void LevelClick(TLevel level);
  // The next engine of the panel's cycle (BRENVIK, then each found engine), and a step of its Elo.
  // The keys Left and Right step the cycle back and forth, and the Elo down and up.
  void OpponentClick() { OpponentStep(1); }
  void OpponentStep(int direction);
  void EloStepClick(int direction);
  // A LEVEL entry on the left: the level of the game being played, from the computer's next move.
  // While an engine program plays, it asks first, then the built-in engine takes over at it.
  void LevelEntryClick(TLevel level);
  void PlayWhiteClick() { StartGameAgainstComputer(/*computerPlaysWhite=*/false); }
  void PlayBlackClick() { StartGameAgainstComputer(/*computerPlaysWhite=*/true); }
  void TwoPlayersClick();
  void CancelClick();
  // Options.
  void RotateBoardClick();
  void BoardLinesClick();
  void SoundClick();
  // Reactions to the board, the move list and its commands, the web links.
  void BoardLegalMove();
  void BoardCapture();
  void BoardCheck();
  void BoardMate();
  void BoardDraw();
  void BackClick();
  void PlayClick();
  void NextClick();
  void MoveListClick(int row);
  void RulesClick();
  void WebSiteClick();
  void SupportClick();
  // Keys: F1 opens and closes the key help; Escape closes the innermost of what is open.
  void HelpKey();
  void EscapePressed();

  // --- Shared steps ---------------------------------------------------------------------------
  // The sound rule: hand the file to the player when the sound is on, else nothing.
  void PlaySound(const char* fileName);
  // The orientation rule: the board's WhiteOnTop and the frame picture that matches it.
  void SetOrientation(bool whiteOnTop);
  // The move list in standard notation from the board's record, replacing every earlier row, and
  // the game's result as its last row once the record ends in a finished game; then
  // MarkShownMove.
  void UpdateMoveList();
  // Marks the cell of the half-move that led to the shown position (none at the start) without
  // navigating, and scrolls to the newest row when the shown position is the record's end, else
  // to the marked cell.
  void MarkShownMove();
  // The result banner, the whose-move line and the list brought up to the shown position.
  void ShowGameState();

  // --- The game kept between runs (game_window_autosave.cpp) ----------------------------------
  // The clock the window's timed work runs on (a write put off while a move is being made) and
  // the board's glides: the machine's by default. A test hands in one it advances itself; it
  // must outlive the window.
  void SetTimeSource(TTimeSource& source);
  // Once a game has begun (WHITE, BLACK, 2 PLAYERS, a move, a restore), the window writes it to
  // AutosavePath() atomically after every move and every change of what the autosave holds: the
  // record (start, moves, tags), the shown position, who the computer plays, the game's level and
  // the orientation. The write is posted to the event loop, so it never runs inside a move's
  // events or the engine's synchronous call; a write that fails warns once per run on standard
  // error and keeps a note in the whose-move line until a write succeeds, and play goes on.
  // The constructor restores the autosave when there is one, before the window is first shown:
  // the new-game panel closed, a finished game with its banner, the computer (when it is to move
  // at the record's end) starting with the board's first paint on screen. A damaged autosave is
  // set aside (one line on standard error) and the window starts as with none.
  //
  // Posts one write of the game; writes asked for before it runs are the same one. Whoever
  // replaces the game (open, paste) calls it once the new game stands on the board.
  void SaveGameSoon();
  // The posted write's work, done at once; the destructor does it when a write is still pending.
  void SaveGameNow();
  // The game in play as PGN: the record up to its end, the game's tags, and the result judged at
  // the record's end (a result of the game's own tags stands while the board's game is going on
  // and no move has been played since they were set).
  PgnGame GameAsPgn() const;
  // Replaces the tags of the game in play; an opened or pasted game keeps its own this way (the
  // next move clears their Result and Termination, which the board then judges).
  void SetGameTags(std::vector<PgnTag> tags) { gameTags_ = std::move(tags); }
  const std::vector<PgnTag>& GameTags() const { return gameTags_; }
  // Whether the window began with the game of the autosave.
  bool RestoredGame() const { return restoredGame_; }
  // Whether the last write of the autosave failed (the whose-move line then carries a note).
  bool SaveFailing() const { return saveFailing_; }

 protected:
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateCentralPanel();
  void CreateWhoseMoveLine();
  // The names and descriptions of the active areas, and their order for Tab.
  void NameEntries();
  void OrderTabChain();
  std::vector<QWidget*> tabChain_;        // the elements that take the focus by Tab, in its order
  std::vector<QShortcut*> shieldedKeys_;  // the keys of entries under the click shield
  // The switches' names and the chosen level and game mode, as the pictures show them.
  void ShowEntryStates();
  // The click shield on or off, and with it the input of everything below it.
  void ShieldUnderPanel(bool on);
  void CreateMoveList();
  void PlaceCentralPanel();
  void WindowActivated();
  void CreateNewGamePanel();
  void ConfigureBoard();
  void ConnectBoardEvents();
  void ConnectCommands();
  void CreateHelpOverlay();
  void ConnectKeys();
  // Escape for the board: cancels what the board has pending; whether there was something.
  bool BoardTakesEscape();
  void RestoreRememberedChoices();
  // After a move, once the move and the command that played it are complete.
  void ShowGameStateLater();
  // Whether the engine was stopped (BACK, NEXT, a line, NEW GAME) and waits for PLAY or a move.
  bool ComputerHeld() const;
  void StartGameAgainstComputer(bool computerPlaysWhite);
  void ShowLevelMarker();
  // The panel's tick beside a level's name.
  void ShowLevelTick(TLevel level);
  // The panel's OPPONENT and ELO rows (texts and names) after the pending choice.
  void ShowOpponentChoice();
  // Scale: the factor-1 rectangles of the panels' elements, kept before the first change of
  // factor; an element moved by a handler is placed by its factor-1 corner.
  void RecordLayout();
  void MoveInLayout(QWidget* element, QPoint layoutTopLeft);
  // Every picture of the window (the panels' pictures and the two frames) at the factor.
  void DrawPictures();
  // The frame whose letters match the board's orientation.
  void ShowFrame();
  void ScaleBoard();
  void ScaleLettering();
  double ScreenPixelRatio() const;
  double FittingScaleNow() const;
  void ScaleToRoom();
  void FollowScreen();
  // Sets the window's flags only when they change (a change hides the window).
  void SetFlags(Qt::WindowFlags flags);

  // --- The game kept between runs (game_window_autosave.cpp) ----------------------------------
  // Restores the autosave, if any; whether a game was restored.
  bool RestoreAutosave();
  // Sets a damaged autosave aside, saying so on standard error.
  void SetAsideAutosave(const QString& path, const QString& reason);
  // The tags of a game begun here with NEW GAME: a casual game between the mode's players.
  void BeginCasualGame();
  // A player's name for a side: "Player", or "Brenvik" and the game's level for the computer.
  std::string PlayerName(bool white) const;
  // The level the board searches at (the game's level).
  TLevel GameLevel() const;
  // A save for a change of the shown position, orientation or level: only once a game has begun.
  void KeepGameChange();
  // The level of the game in play changed: the computer's name in its tags follows, and the game
  // is kept.
  void GameLevelChanged();
  bool gameBegun_ = false;
  bool savePosted_ = false;
  TTimeSource* timeSource_ = &SystemTime();
  bool saveFailing_ = false;
  bool saveWarned_ = false;
  bool restoredGame_ = false;
  std::vector<PgnTag> gameTags_;

  std::unique_ptr<TSoundPlayer> sound_;
  std::unique_ptr<TLinkOpener> links_;
  bool soundOn_ = true;
  TLevel pendingLevel_ = TLevel::Normal;
  // How the game at the end of the record stands, judged whenever the shown position is that end.
  GameOutcome recordOutcome_ = GameOutcome::Ongoing;
  bool stateUpdatePosted_ = false;
  // Tells the status object what changed: the half-move that led to a newly shown position, in
  // words, and the whose-move line when it changed.
  void SayGameState(const QString& whoseMove);
  QString spokenPosition_;  // the shown position last told, with its side to move
  QString spokenWhoseMove_;

  // --- Endings by declaration and RESIGN (game_window_resign.cpp) ----------------------------
 public:
  // Ends the game at the record's end by a declaration (a resignation, a loss on time): the end
  // is shown, the ending declared on the board (ChessGame::DeclareEnding), the mate's sound
  // played, and the banner, the list's score and the autosave follow. Whether the game ended
  // (false, and nothing changed, when it was already over or `ending` is no declared ending).
  bool EndGameByDeclaration(GameOutcome ending);
  // RESIGN: against the computer the person's side resigns, whoever is to move; in a game of two
  // players the side to move at the record's end. Asks first when the game has moves; does
  // nothing while the game is over.
  void ResignClick();
  // The side RESIGN gives the game up for: true for White.
  bool ResigningSideIsWhite() const;

 private:
  bool ConfirmResigning();
  void CreateResignDimmer();
  // RESIGN is pressable while the new-game panel is closed and the game is not over.
  void ShowResignState();

  // --- HINT (game_window_hint.cpp) --------------------------------------------------------------
 public:
  // HINT and the key H: when a person is to move at the record's end of a game going on, the
  // best move found apart from the board's engine (hint_search.h) is shown as an arrow on the
  // board and on the whose-move line ("HINT: Nf3") until the shown position changes (a move, a
  // step), NEW GAME or a rotation; otherwise the line says why there is none. The record and the
  // PGN never hold it.
  void HintClick();
  // The hint's note on the whose-move line ("HINT: Nf3", "HINT: THINKING", why there is none),
  // or "".
  const QString& HintNote() const { return hintNote_; }
  // Whether a hint is being searched.
  bool HintSearching() const;
  // The engine the hints ask: Stockfish's program, or nothing for the built-in engine. The window
  // asks Stockfish when it is installed.
  void UseHintEngine(std::optional<std::string> stockfish);

 private:
  void HintFound(const THintAnswer& answer);
  void ClearHint();
  // Why no hint can be given for the shown position, or "" when one can.
  QString WhyNoHint() const;
  // The shown position as far as the hint depends on it.
  QString HintPositionKey() const;
  // The hint goes when the shown position is no longer the one it was asked for, or the
  // new-game panel opened (ShowGameState calls it).
  void FollowHintPosition();
  std::unique_ptr<THintSearch> hintSearch_;
  QString hintNote_;
  QString hintPosition_;

  // --- Games as files and on the clipboard (game_window_files.cpp) ----------------------------
  // OPEN GAME and SAVE GAME (the FILE group), Ctrl+O and Ctrl+S; Ctrl+C copies the game as PGN,
  // Ctrl+Shift+C the shown position as FEN, Ctrl+V pastes either. An opened or pasted game
  // replaces the game on the board (asking first when that game is unfinished and has moves),
  // stands at its end and goes on as a game of two players; what cannot be read, or holds an
  // illegal move or position, is answered by a message naming the line and the reason and
  // changes nothing. Every modal dialog stops the engine while it is open.
 public:
  TActiveArea* OpenGameArea;  // over OPEN GAME, above the click shield as EXIT is
  TActiveArea* SaveGameArea;  // over SAVE GAME, likewise
  void OpenGameClick();
  void SaveGameClick();
  void CopyGame();
  void CopyPosition();
  void PasteGameOrPosition();
  // The steps behind the dialogs, for a path or a text (the tests call them directly). Each
  // shows its own messages and returns whether it did what it was asked.
  bool SaveGameFile(const QString& path);
  bool OpenGameFile(const QString& path);
  bool PasteText(const QString& text);

 private:
  class DialogEngineStop;
  void CreateFileEntries();
  bool OpenPgnText(std::string_view text, const QString& source);
  bool PasteFen(const QString& text);
  // Checks the game on a scratch game (a refusal is named after `where`, "games.pgn, line 12: "),
  // asks before replacing an unfinished one, then loads it.
  bool ReplaceGame(const PgnGame& game, bool keepTags, const QString& where);
  bool ConfirmReplacingGame();
  void ShowFileMessage(const QString& what, const QString& why);
  // --- Engines as opponents (game_window_engines.cpp) ------------------------------------------
  // With an engine chosen, a game against the computer is played by that program instead of the
  // built-in engine: the board asks it for each move (OnRequestMove) and plays its answer. A
  // fault of the program (it cannot start, dies, hangs, answers what is not a legal move) hands
  // its side at once to the built-in engine at MASTER, which moves if that side is to move; the
  // whose-move line then names the engine and the fault until the next game, and the player tags
  // say who played on. The program is ended with the game it played (or the window).
 public:
  void SetPendingEngine(std::optional<EngineChoice> engine) { pendingEngine_ = std::move(engine); }
  // Starts a game at once, as the command line asks: the panel closed, a kept game replaced
  // without a question; for this run, the level or engine given (none: the remembered level).
  void StartGameNow(GameCommandLine::Side side, std::optional<TLevel> level,
                    std::optional<EngineChoice> engine);
  const std::optional<EngineChoice>& PendingEngine() const { return pendingEngine_; }
  // Looks for engine programs (EngineCandidates() in the program) on a thread of its own: those
  // that answer the handshake within the bounds (SetEngineLimits) are listed, each that does not
  // is named on the whose-move line with its fault; see engine_list.h for the cache.
  void FindEngines(std::vector<std::string> candidates);
  bool FindingEngines() const { return !finder_.isNull(); }
  const std::vector<FoundEngine>& FoundEngines() const { return foundEngines_; }
  // How many programs the last search ran (the others were known from the settings).
  int EnginesProbed() const { return enginesProbed_; }
  // ADD ENGINE: the player chooses a program file (a file dialog, the engine kept still while it
  // is open), and AddEngineFile probes it on a thread of its own, whatever the cache says: one
  // that answers the handshake in time joins the panel's cycle as the chosen opponent and the
  // list of added engines (engine_adding.h); one that does not is named on the whose-move line
  // with its fault, and not listed. REMOVE takes the chosen added engine off the cycle and the
  // list, and BRENVIK is chosen again.
  void AddEngineClick();
  void AddEngineFile(const std::string& path);
  bool AddingEngine() const { return !adder_.isNull(); }
  void RemoveEngineClick();
  // The program playing the game in progress; null while the built-in engine plays.
  UciOpponent* Opponent() const { return opponent_; }
  // The engine's name as the window shows it ("STOCKFISH 15.1 (1500)"), empty with none.
  QString EngineTitle() const;
  // The note on an engine's fault that the whose-move line shows instead of whose move it is,
  // until the person's next move or the next game; empty with none.
  const QString& EngineNote() const { return engineNote_; }
  // The bounds of talking to the programs of later games (the handshake's, and the grace past a
  // move's time), 5 s each by default; tests shorten them. The time per move is 1 s by default.
  void SetEngineLimits(UciLimits limits) { engineLimits_ = limits; }
  void SetEngineMoveTime(int milliseconds) { engineMoveTime_ = milliseconds; }

 private:
  // Before the sides of a new game are set: the chosen engine takes the computer's side, or the
  // built-in one does.
  void UseOpponentOfNextGame(const std::optional<EngineChoice>& engine);
  void DropEngine();
  void AskEngine(unsigned ticket);
  void EngineAnswered(unsigned ticket, const std::string& move);
  void EngineFailed(const std::string& reason);
  void PersonMovedAfterFault();
  // A level chosen while a program plays: the built-in engine takes over at that level.
  void BuiltInEngineTakesOver();
  // The engine program of a restored game plays on; one that is gone is said so, and the
  // built-in MASTER plays on (the saved level becomes MASTER).
  void RestoreEngine(SavedGame& saved);
  // The engine's name in the player tags ("Stockfish 15.1 (1500)").
  std::string EnginePlayerName() const;
  QPointer<UciOpponent> opponent_;
  QPointer<EngineFinder> finder_;
  QPointer<EngineFinder> adder_;           // probing a program the player chose
  std::vector<std::string> addedEngines_;  // as kept in the settings (AddedEnginePaths)
  void CreateEngineEntries();
  void CreateEngineLevelRow();
  // The engine's row of the LEVEL group, shown while a program plays (with the marker beside it),
  // and the levels' descriptions.
  void ShowEngineLevelRow();
  // Asks before a level chosen in the LEVEL group hands the program's side to the built-in engine.
  bool ConfirmHandingOver(TLevel level);
  // A probed engine joins the cycle once (by its path); one the player added is chosen as well.
  void ListEngine(const FoundEngine& engine);
  // The pending opponent becomes an engine of the cycle, at the Elo nearest 1500.
  void ChooseEngine(const FoundEngine& engine);
  // A program that failed its probe is named on the line; an added one leaves the list.
  void EngineNotListed(const std::string& path, const std::string& why, bool chosenNow);
  std::vector<FoundEngine> foundEngines_;
  int enginesProbed_ = 0;
  std::optional<EngineChoice> pendingEngine_;
  // The engine of the panel kept from the last run, taken when the search finds it, unless a
  // choice was made before.
  std::optional<EngineChoice> rememberedEngine_;
  std::string engineName_;  // its "id name", or its label until the handshake
  std::optional<int> engineElo_;
  std::string engineArgv0_;
  EngineStrength engineStrength_;  // as chosen (the engine may have no Elo to show)
  // The player name of the engine program that played the computer's side of this game before
  // the built-in engine took over (after a fault, or a level chosen during the game).
  std::string failedEngine_;
  QString engineNote_;
  UciLimits engineLimits_ = UciOpponent::Setup().Limits;
  int engineMoveTime_ = UciOpponent::Setup().MoveTimeMs;

  // --- The chess clock (game_window_clock.cpp) -------------------------------------------------
  // A game may be played on a clock: both sides get the time control chosen in the panel (TIME
  // row: NO CLOCK, the presets, a custom one) or by --clock. Two clocks beside the board show it,
  // the side at the top at the top of the left column, the other at its foot; without a clock
  // they are hidden and no timer runs. Neither clock runs before the game's first move (nor, in
  // a restored game, before a move or PLAY); then the side to move's runs, except while the
  // panel, a dialog or the key help is open, while an earlier position is shown, while the
  // computer waits for PLAY, and once the game is over. A move stops the mover's clock as it
  // begins (a glide is not charged) and adds the increment; a move from an earlier position
  // takes that position's times back. A clock at zero ends the game (ClockFlagFell). The clocks
  // repaint at most ten times a second, on the time source of SetTimeSource.
 public:
  TClockDisplay* TopClock;
  TClockDisplay* BottomClock;
  QLabel* TimeControlText;  // the panel's TIME row: the control of the next game
  TActiveArea* ShorterTimeArea;
  TActiveArea* LongerTimeArea;
  TActiveArea* CustomTimeArea;
  const ChessClock& Clock() const { return *clock_; }
  const std::optional<TimeControl>& PendingTimeControl() const { return pendingTimeControl_; }
  // The control of the next game; remembered for later runs unless `remember` is false (--clock).
  void SetPendingTimeControl(std::optional<TimeControl> control, bool remember = true);
  // The TIME row's steps through NO CLOCK and the presets, and its custom control (a dialog whose
  // fields refuse what lies outside the bounds).
  void TimeControlStepClick(int direction);
  void CustomTimeClick();
  // The custom control's dialog answered (the tests call it directly): false, and nothing
  // changed, outside the bounds.
  bool SetCustomTimeControl(int baseMinutes, int incrementSeconds);
  // The times the clocks show for the shown position (none: hidden).
  std::optional<ClockTimes> ShownClockTimes() const;
  // The flag of the running side has fallen: the game ends as the material decides.
  void ClockFlagFell(bool white);
  // What was ignored of an opened game's clocks, on the whose-move line until the next move.
  const QString& ClockNote() const { return clockNote_; }
  // The object name of the clock's watches of the panel and the key help.
  static constexpr const char* kClockWatchName = "clockShownWatch";

 private:
  void CreateClocks();
  void CreateTimeControlRow();
  void ShowTimeControlChoice();
  // A new game of the window: the clock at the pending control, nothing running.
  void StartClockGame();
  void ClockMoveStarts();
  void ClockMoveDone();
  // Play goes on in a restored game (PLAY, the computer starting to think).
  void ClockPlayResumes();
  bool ClockShouldRun() const;
  // Runs or stops the clock as the window's state asks, and repaints the clocks.
  void ShowClocks();
  void ScheduleClockTick();
  void ClockTick(unsigned generation);
  // A game loaded from a file (or the autosave): its clock times and control.
  void TakeClocksOf(const PgnGame& game, const std::optional<ClockTimes>& live,
                    const QString& where);
  // The clock's control and per-move times into a game about to be written.
  void PutClocksInto(PgnGame& game) const;
  // The window's count of open modal dialogs (DialogEngineStop), which stop the clock.
  int dialogsOpen_ = 0;
  std::unique_ptr<ChessClock> clock_;
  std::optional<TimeControl> pendingTimeControl_;
  std::optional<TimeControl> customTimeControl_;  // the last custom one, offered again
  bool clockAwaitsPlay_ = true;
  unsigned clockGeneration_ = 0;  // of the tick waiting; older ones do nothing
  bool clockTickWaiting_ = false;
  // An opened game's own clock times, by move (shown while it is stepped through), and control.
  std::vector<std::optional<int>> openedClocks_;
  std::optional<TimeControl> openedControl_;
  QString clockNote_;

  double scale_ = 1;
  double pixelRatio_ = 1;
  bool laidOut_ = false;  // pictures drawn and elements placed at scale_
  std::optional<double> pinnedScale_;
  bool inWindow_ = false;
  QRect windowedGeometry_;  // the normal window's, kept while in full screen
  QPointer<QWindow> followedWindow_;
};
