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
//   EXIT, the list and the panel work while the panel is open.
// - What the window shows of the game (the result banner, the whose-move line, the list's last
//   line and its marked line) follows the board's shown position: it is brought up to date by
//   every command of the window and, once each move is complete, after the board's events. It
//   runs no timer of its own.
// - The list marks the line of the move that led to the shown position (none at the start); only
//   a person's choice of a line navigates, the window's own marking never does.
// - Keys are window-wide shortcuts (the table in game_window_keys.cpp, which the key help lists);
//   Escape reaches the window when the element with the focus leaves it, and never closes it.
// - The level, the sound switch and the board lines are remembered between runs (remembered.h);
//   the game behind the first panel plays at the remembered level.
// - Every sound goes through the sound rule (PlaySound): nothing while SoundOn() is false.
// - The window sets only the board's published properties and calls its public operations; the
//   engine runs inside the board.
// - Sounds are handed over by bare file name; the player resolves them in the working folder.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "app/active_area.h"
#include "app/help_overlay.h"
#include "app/levels.h"
#include "app/result_banner.h"
#include "board/chessbrd.h"
#include "platform/sound.h"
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
  std::array<TActiveArea*, kLevels.size()> LevelEntryAreas;  // over the LEVEL group's entries
  QLabel* WhoseMoveLine;                                     // in the strip under the frame
  TResultBanner* ResultBanner;                               // over the board's middle rows
  TActiveArea* ClickShield;
  TActiveArea* ExitArea;
  QListWidget* MoveList;
  QWidget* NewGamePanel;
  // --- Elements of the new-game panel, bottom to top ------------------------------------------
  QLabel* NewGameBackground;
  QLabel* LevelTick;
  TActiveArea* PlayWhiteArea;
  TActiveArea* PlayBlackArea;
  TActiveArea* TwoPlayersArea;
  TActiveArea* CancelArea;
  std::array<TActiveArea*, kLevels.size()> LevelAreas;  // indexed by TLevel, NOVICE first
  // --- Over everything --------------------------------------------------------------------------
  THelpOverlay* HelpOverlay;

  // The two frame pictures; BoardFrame shows the one that matches the board's orientation.
  QPixmap FrameBlackAtBottom;  // Black at the bottom: h..a along the bottom edge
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
  // A LEVEL entry on the left: the level of the game being played, from the computer's next move.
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
  // The move list from the board's GetMoveList, replacing every earlier line, and the game's
  // result as its last line once the record ends in a finished game; then MarkShownMove.
  void UpdateMoveList();
  // Marks the line of the shown position (none at the start) without navigating, and scrolls
  // to the newest line when the shown position is the record's end, else to the marked one.
  void MarkShownMove();
  // The result banner, the whose-move line and the list brought up to the shown position.
  void ShowGameState();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateCentralPanel();
  void CreateWhoseMoveLine();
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
  // Scale: the factor-1 rectangles of the panels' elements, kept before the first change of
  // factor; an element moved by a handler is placed by its factor-1 corner.
  void RecordLayout();
  void MoveInLayout(QWidget* element, QPoint layoutTopLeft);
  void ScaleBoard();
  void ScaleLettering();
  double ScreenPixelRatio() const;
  double FittingScaleNow() const;
  void ScaleToRoom();
  void FollowScreen();
  // Sets the window's flags only when they change (a change hides the window).
  void SetFlags(Qt::WindowFlags flags);

  std::unique_ptr<TSoundPlayer> sound_;
  std::unique_ptr<TLinkOpener> links_;
  bool soundOn_ = true;
  TLevel pendingLevel_ = TLevel::Normal;
  // How the game at the end of the record stands, judged whenever the shown position is that end.
  GameOutcome recordOutcome_ = GameOutcome::Ongoing;
  bool stateUpdatePosted_ = false;
  double scale_ = 1;
  double pixelRatio_ = 1;
  std::optional<double> pinnedScale_;
  bool inWindow_ = false;
  QRect windowedGeometry_;  // the normal window's, kept while in full screen
  QPointer<QWindow> followedWindow_;
};
