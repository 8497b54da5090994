// GameWindow: the game's only window. It is borderless and covers the screen; in its middle the
// 800 x 600 central panel holds the background picture, the board frame, the board, the move
// list, the indicator pictures, the transparent active areas over the painted menu entries, the
// click shield and the new-game panel.
//
// Contract:
// - Create it on the user-interface thread of a running QApplication. It owns every element
//   (as Qt children), the board and so the engine, and the sound and link seams it is given.
// - The elements are public fields, each at its rectangle in the central panel (or the new-game
//   panel), stacked in the order they are declared, later over earlier. ClickShield takes every
//   click in its rectangle while shown; MoveList and NewGamePanel lie above it.
// - Every sound goes through the sound rule (PlaySound): nothing while SoundOn() is false.
// - The window sets only the board's published properties and calls its public operations; the
//   engine runs inside the board.
// - Sounds are handed over by bare file name; the player resolves them in the working folder.
#pragma once

#include <array>
#include <memory>

#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QWidget>

#include "app/active_area.h"
#include "app/levels.h"
#include "board/chessbrd.h"
#include "platform/sound.h"
#include "platform/web_link.h"

class GameWindow final : public QWidget {
 public:
  // Null seams are replaced by the real ones: SDL sound and the desktop's link handler.
  explicit GameWindow(std::unique_ptr<TSoundPlayer> sound = nullptr,
                      std::unique_ptr<TLinkOpener> links = nullptr);
  ~GameWindow() override;

  // Makes the window cover the whole screen, with or without a window manager.
  void ShowCoveringScreen();
  // Makes it a normal window with a title bar, which the player may move and resize, sized to
  // the 800 x 600 layout and no smaller; the central panel stays centred in it.
  void ShowInWindow();

  // --- Elements of the central panel, bottom to top -------------------------------------------
  QWidget* CentralPanel;
  QLabel* Background;
  QLabel* SoundOffCover;
  QLabel* BoardFrame;
  TChessBrd* Board;
  TActiveArea* ExitArea;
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
  TActiveArea* ClickShield;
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

  // The two frame pictures; BoardFrame shows the one that matches the board's orientation.
  QPixmap FrameBlackAtBottom;  // Black at the bottom: h..a along the bottom edge
  QPixmap FrameWhiteAtBottom;  // White at the bottom: a..h along the bottom edge

  TActiveArea* LevelArea(TLevel level) const { return LevelAreas[static_cast<int>(level)]; }
  bool SoundOn() const { return soundOn_; }
  TLevel PendingLevel() const { return pendingLevel_; }

  // --- Handlers -----------------------------------------------------------------------------
  void ExitClick();
  // New game and playing strength.
  void NewGameClick();
  void LevelClick(TLevel level);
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

  // --- Shared steps ---------------------------------------------------------------------------
  // The sound rule: hand the file to the player when the sound is on, else nothing.
  void PlaySound(const char* fileName);
  // The orientation rule: the board's WhiteOnTop and the frame picture that matches it.
  void SetOrientation(bool whiteOnTop);
  // The move list from the board's GetMoveList, replacing every earlier line; none selected.
  void UpdateMoveList();

 protected:
  bool event(QEvent* event) override;

 private:
  void CreateCentralPanel();
  void PlaceCentralPanel();
  void WindowActivated();
  void CreateNewGamePanel();
  void ConfigureBoard();
  void ConnectBoardEvents();
  void ConnectCommands();
  void StartGameAgainstComputer(bool computerPlaysWhite);
  void ShowLevelMarker();

  std::unique_ptr<TSoundPlayer> sound_;
  std::unique_ptr<TLinkOpener> links_;
  bool soundOn_ = true;
  TLevel pendingLevel_ = TLevel::Normal;
};
