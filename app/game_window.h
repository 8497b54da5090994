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
// - Every sound goes through the sound rule (PlaySound): nothing while ChkSound is off.
// - The window sets only the board's published properties and calls its public operations; the
//   engine runs inside the board.
// - Sounds are handed over by bare file name; the player resolves them in the working folder.
#pragma once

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

  // --- Elements of the central panel, bottom to top -------------------------------------------
  QWidget* CentralPanel;
  QLabel* Image8;
  QLabel* ls;
  QLabel* Brd;
  TChessBrd* Board;
  TActiveArea* Image1;
  TActiveArea* CmdNovoJogo;
  TActiveArea* CmdVirarT;
  TActiveArea* CmdSom;
  QLabel* vm;
  QLabel* sb;
  TActiveArea* CmdBorda;
  QLabel* hvh;
  TActiveArea* CmdRegras;
  TActiveArea* CmdSite;
  TActiveArea* CmdSuporte;
  TActiveArea* Image4;
  TActiveArea* Image6;
  TActiveArea* Image7;
  TActiveArea* ClickShield;
  QListWidget* MoveList;
  QWidget* NewGamePanel;
  // --- Elements of the new-game panel, bottom to top ------------------------------------------
  QLabel* Image9;
  QLabel* PicV;
  TActiveArea* CmdBrancas;
  TActiveArea* CmdPretas;
  TActiveArea* Cmd2Jogadors;
  TActiveArea* CmdCancelar;
  TActiveArea* CmdNovato;
  TActiveArea* CmdFacil;
  TActiveArea* CmdMedio;
  TActiveArea* CmdDificil;
  TActiveArea* CmdExperiente;

  // The two frame pictures; Brd shows the one that matches the board's orientation.
  QPixmap Brd1;  // Black at the bottom: h..a along the bottom edge
  QPixmap Brd2;  // White at the bottom: a..h along the bottom edge

  bool ChkSound() const { return chkSound_; }
  TLevel PendingLevel() const { return pendingLevel_; }

  // --- Handlers -----------------------------------------------------------------------------
  void Image1Click();
  // New game and playing strength.
  void CmdNovoJogoClick();
  void CmdNovatoClick() { ChooseLevel(TLevel::Novice); }
  void CmdFacilClick() { ChooseLevel(TLevel::Middle); }
  void CmdMedioClick() { ChooseLevel(TLevel::Normal); }
  void CmdDificilClick() { ChooseLevel(TLevel::Difficult); }
  void CmdExperienteClick() { ChooseLevel(TLevel::Master); }
  void CmdBrancasClick() { StartGameAgainstComputer(/*computerPlaysWhite=*/false); }
  void CmdPretasClick() { StartGameAgainstComputer(/*computerPlaysWhite=*/true); }
  void Cmd2JogadorsClick();
  void CmdCancelarClick();
  // Options.
  void CmdVirarTClick();
  void CmdBordaClick();
  void CmdSomClick();
  // Reactions to the board, the move list and its commands, the web links.
  void BoardLegalMove();
  void BoardCapture();
  void BoardCheck();
  void BoardMate();
  void BoardDraw();
  void Image4Click();
  void Image6Click();
  void Image7Click();
  void MoveListClick(int row);
  void CmdRegrasClick();
  void CmdSiteClick();
  void CmdSuporteClick();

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
  void ChooseLevel(TLevel level);
  void StartGameAgainstComputer(bool computerPlaysWhite);
  void ShowLevelMarker();

  std::unique_ptr<TSoundPlayer> sound_;
  std::unique_ptr<TLinkOpener> links_;
  bool chkSound_ = true;
  TLevel pendingLevel_ = TLevel::Normal;
};
