// The window itself: its elements and their stacking, the board's configuration, start-up,
// EXIT, and the steps every handler shares (the sound rule, the orientation rule).
#include "app/game_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "app/centring.h"
#include "app/web_addresses.h"
#include "app/widgets.h"
#include "app/window_accessible.h"
#include "app/window_colours.h"
#include "art/window_layout.h"
#include "uci_client/program_path.h"

namespace {
constexpr TColor kDarkSquareColour = RGBColor(0, 21, 121);
constexpr TColor kLightSquareColour = RGBColor(230, 230, 236);
// A system-colour code, which resolves to black; with no border the board never shows it.
constexpr TColor kBorderColour = -1;
// The strip between the board frame's picture (down to row 525) and the product name (from row
// 548) is free of any painted entry.
constexpr QRect kWhoseMoveLine(144, 527, 517, 14);
// Across the board, centred on the line between its two middle ranks.
constexpr QRect kResultBanner(185, 53 + 4 * 54 - 24, 432, 48);
// Long enough to follow the piece with the eye, short enough not to hold the game up.
constexpr int kGlideMilliseconds = 200;
}  // namespace

GameWindow::GameWindow(std::unique_ptr<TSoundPlayer> sound, std::unique_ptr<TLinkOpener> links)
    : sound_(std::move(sound)), links_(std::move(links)) {
  if (!sound_) sound_ = std::make_unique<TWavePlayer>();
  if (!links_) links_ = std::make_unique<TDesktopLinkOpener>();

  // The pictures live in this static library; nothing else would make the linker keep them.
  Q_INIT_RESOURCE(window);
  InstallWindowAccessibility();
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle("Brenvik");
  FillWithColour(this, kNavy);

  UseHintEngine(FindProgram("stockfish"));
  CreateCentralPanel();
  CreateFileEntries();
  CreateNewGamePanel();
  CreateHelpOverlay();
  CreateClocks();
  ConfigureBoard();
  RestoreRememberedChoices();
  ConnectBoardEvents();
  ConnectCommands();
  ConnectKeys();
  NameEntries();
  OrderTabChain();
  RecordLayout();
  PlaceCentralPanel();
  ShieldUnderPanel(true);  // the first panel is open
  RestoreAutosave();
  ShowGameState();
  // The pictures come with the first factor (SetScale, at the latest when the window is shown),
  // so that they are made once, at the size shown, and those made ahead (picture_prefetch.h) had
  // the building of the window to get ready.
  // The window holds the keys when it first becomes active, not the first element of the Tab
  // chain, which would show its focus frame (and the board would take the arrow keys from BACK
  // and NEXT). Tab hands them to the first entry.
  setFocus(Qt::OtherFocusReason);
}

GameWindow::~GameWindow() {
  // A move's save still waiting in the event loop is written before the game goes, and so are
  // the times of a clock that runs.
  if (savePosted_ || (clock_ && clock_->Running())) SaveGameNow();
  // Nothing of the clock runs while the window is taken apart.
  qDeleteAll(findChildren<QObject*>(kClockWatchName));
  // The board and its engine go first, while every seam a late event could reach still exists;
  // the list, deleted after it, must not report a change of line to a handler that reads it.
  disconnect(MoveList, nullptr, this, nullptr);
  Board->OnLegalMove = nullptr;
  Board->OnCapture = nullptr;
  Board->OnCheck = nullptr;
  Board->OnMate = nullptr;
  Board->OnDraw = nullptr;
  delete Board;
}

void GameWindow::CreateCentralPanel() {
  CentralPanel = new QWidget(this);
  CentralPanel->resize(kCentralPanelSize);
  FillWithColour(CentralPanel, kNavy);
  SetAccessibleRole(CentralPanel, QAccessible::Pane);

  Background = NewPicture(CentralPanel, {0, 0, 817, 600}, ":/window/background.png");
  SoundOffCover = NewPicture(CentralPanel, {75, 375, 83, 14}, ":/window/sound-off.png");
  BoardFrame = NewPicture(CentralPanel, {144, 14, 517, 516}, QString());
  Board = new TChessBrd(CentralPanel);
  NewGameArea = new TActiveArea(CentralPanel, {70, 155, 73, 15});
  RotateBoardArea = new TActiveArea(CentralPanel, {54, 345, 91, 15});
  SoundArea = new TActiveArea(CentralPanel, {71, 376, 74, 14});
  LevelMarker = NewPicture(CentralPanel, {74, 261, 15, 9}, ":/window/level-marker.png");
  ShowBoardlinesCover =
      NewPicture(CentralPanel, {30, 361, 129, 13}, ":/window/show-boardlines.png");
  BoardLinesArea = new TActiveArea(CentralPanel, {25, 360, 134, 15});
  TwoPlayersPicture = NewPicture(CentralPanel, {0, 59, 149, 49}, ":/window/two-players.png");
  RulesArea = new TActiveArea(CentralPanel, {92, 433, 52, 14});
  WebSiteArea = new TActiveArea(CentralPanel, {34, 448, 110, 14});
  SupportArea = new TActiveArea(CentralPanel, {42, 463, 102, 14});
  BackArea = new TActiveArea(CentralPanel, {663, 515, 43, 15});
  PlayArea = new TActiveArea(CentralPanel, {714, 515, 30, 15});
  NextArea = new TActiveArea(CentralPanel, {751, 515, 45, 15});
  CreateResignDimmer();
  ResignArea = new TActiveArea(CentralPanel, kResign.area);
  HintArea = new TActiveArea(CentralPanel, kHint.area);
  for (std::size_t i = 0; i < LevelEntryAreas.size(); ++i)
    LevelEntryAreas[i] = new TActiveArea(CentralPanel, kLevels[i].EntryArea);
  CreateEngineLevelRow();
  CreateWhoseMoveLine();
  SpokenStatus = new TSpokenStatus(CentralPanel, kWhoseMoveLine);
  ResultBanner = new TResultBanner(CentralPanel, kResultBanner);
  ClickShield = new TActiveArea(CentralPanel, {4, 3, 793, 594});
  ClickShield->SetFocusable(false);
  HideFromScreenReaders(ClickShield);
  ExitArea = new TActiveArea(CentralPanel, {106, 171, 37, 14});
  CreateMoveList();

  SoundOffCover->hide();
  ShowBoardlinesCover->hide();
  TwoPlayersPicture->hide();
  ResultBanner->hide();
}

void GameWindow::CreateWhoseMoveLine() {
  WhoseMoveLine = new QLabel(CentralPanel);
  WhoseMoveLine->setGeometry(kWhoseMoveLine);
  WhoseMoveLine->setAlignment(Qt::AlignCenter);
  QFont font("Liberation Sans");
  font.setPixelSize(12);
  font.setBold(true);
  WhoseMoveLine->setFont(font);
  QPalette palette = WhoseMoveLine->palette();
  palette.setColor(QPalette::WindowText, kEntryText);
  WhoseMoveLine->setPalette(palette);
}

void GameWindow::CreateMoveList() {
  MoveList = new TMoveTable(CentralPanel);
  MoveList->setGeometry(667, 162, 124, 349);
}

void GameWindow::ConfigureBoard() {
  // The engine settings come first: the first paint starts the engine with whatever sides are
  // set by then.
  Board->SetComputerPlaysWhite(false);
  Board->SetComputerPlaysBlack(true);
  Board->SetSearchDepth(1);
  Board->SetThinkingPriority(tpNormal);
  Board->SetCustomEngine(false);

  // One paint for all the view setters below, at the end.
  Board->BeginUpdate();
  // No squares until the window's first factor (SetScale sizes the board): the first paint,
  // which starts the engine, then draws nothing, and the board is drawn once, at the size shown.
  Board->SetSizeOfBorder(0);
  Board->SetSizeOfSquare(0);
  Board->setGeometry(185, 53, 0, 0);
  Board->SetWhiteOnTop(false);
  Board->SetDisplayCoords({West, North, East, South});
  TFont coordFont;
  coordFont.Name = "Arial";
  coordFont.Color = clWhite;
  coordFont.SetHeight(9);
  Board->SetCoordFont(coordFont);
  Board->SetBoardLines(true);
  Board->SetBorderColor(kBorderColour);
  Board->SetSquareColorDark(kDarkSquareColour);
  Board->SetSquareColorLight(kLightSquareColour);
  Board->SetAnimateMoves(true);
  Board->SetAnimationDelay(0);
  Board->SetResizable(false);
  Board->SetResizeMaxSize(1000);
  Board->SetResizeMinSize(100);
  // What the player sees and how they move: the last move and a king in check marked, a glide
  // they can follow, the promotion piece chosen on the board, moves by click and by keys with
  // their targets shown.
  Board->SetShowLastMove(true);
  Board->SetShowCheck(true);
  Board->SetAnimationDuration(kGlideMilliseconds);
  Board->SetPromotionChooser(true);
  Board->SetClickToMove(true);
  Board->SetShowLegalTargets(true);
  Board->SetKeyboardControl(true);
  Board->SetShowArrows(true);  // the hint's
  Board->EndUpdate();
}

void GameWindow::ConnectBoardEvents() {
  Board->OnLegalMove = [this](ChessGame*, Square, Square) { BoardLegalMove(); };
  Board->OnCapture = [this](ChessGame*, Square, Square, char) { BoardCapture(); };
  Board->OnCheck = [this](ChessGame*, Square, Square) { BoardCheck(); };
  Board->OnMate = [this](ChessGame*, Square, Square) { BoardMate(); };
  Board->OnDraw = [this](ChessGame*) { BoardDraw(); };
}

void GameWindow::ConnectCommands() {
  const auto on = [this](TActiveArea* area, void (GameWindow::*handler)()) {
    connect(area, &TActiveArea::clicked, this, handler);
  };
  on(ExitArea, &GameWindow::ExitClick);
  on(NewGameArea, &GameWindow::NewGameClick);
  on(RotateBoardArea, &GameWindow::RotateBoardClick);
  on(SoundArea, &GameWindow::SoundClick);
  on(BoardLinesArea, &GameWindow::BoardLinesClick);
  on(RulesArea, &GameWindow::RulesClick);
  on(WebSiteArea, &GameWindow::WebSiteClick);
  on(SupportArea, &GameWindow::SupportClick);
  on(BackArea, &GameWindow::BackClick);
  on(PlayArea, &GameWindow::PlayClick);
  on(NextArea, &GameWindow::NextClick);
  on(ResignArea, &GameWindow::ResignClick);
  on(HintArea, &GameWindow::HintClick);
  on(PlayWhiteArea, &GameWindow::PlayWhiteClick);
  on(PlayBlackArea, &GameWindow::PlayBlackClick);
  on(TwoPlayersArea, &GameWindow::TwoPlayersClick);
  on(CancelArea, &GameWindow::CancelClick);
  on(OpponentArea, &GameWindow::OpponentClick);
  connect(EloDownArea, &TActiveArea::clicked, this, [this] { EloStepClick(-1); });
  connect(EloUpArea, &TActiveArea::clicked, this, [this] { EloStepClick(1); });
  connect(OpponentArea, &TActiveArea::stepped, this, &GameWindow::OpponentStep);
  for (TActiveArea* step : {EloDownArea, EloUpArea}) {
    step->SetStepKeys(true);
    connect(step, &TActiveArea::stepped, this, &GameWindow::EloStepClick);
  }
  OpponentArea->SetStepKeys(true);
  for (std::size_t i = 0; i < LevelAreas.size(); ++i) {
    const auto level = static_cast<TLevel>(i);
    connect(LevelAreas[i], &TActiveArea::clicked, this, [this, level] { LevelClick(level); });
    connect(LevelEntryAreas[i], &TActiveArea::clicked, this,
            [this, level] { LevelEntryClick(level); });
  }
  // ClickShield has no handler: it only takes the clicks.
  connect(MoveList, &TMoveTable::HalfMoveChosen, this, &GameWindow::MoveListClick);
}

void GameWindow::NameEntries() {
  const std::pair<TActiveArea*, const PanelEntry&> entries[] = {{NewGameArea, kNewGame},
                                                                {ExitArea, kExit},
                                                                {ResignArea, kResign},
                                                                {HintArea, kHint},
                                                                {RotateBoardArea, kRotateBoard},
                                                                {BoardLinesArea, kHideBoardlines},
                                                                {SoundArea, kSoundOn},
                                                                {RulesArea, kRules},
                                                                {WebSiteArea, kWebSite},
                                                                {SupportArea, kSupport},
                                                                {BackArea, kBack},
                                                                {PlayArea, kPlay},
                                                                {NextArea, kNext},
                                                                {OpenGameArea, kOpenGame},
                                                                {SaveGameArea, kSaveGame},
                                                                {PlayWhiteArea, kPlayWhite},
                                                                {PlayBlackArea, kPlayBlack},
                                                                {TwoPlayersArea, kTwoPlayers},
                                                                {CancelArea, kCancel}};
  for (const auto& [area, entry] : entries) area->SetName(QString::fromLatin1(entry.text));
  for (std::size_t i = 0; i < kLevelNames.size(); ++i) {
    for (TActiveArea* area : {LevelAreas[i], LevelEntryAreas[i]}) {
      area->SetName(QString::fromLatin1(kLevelNames[i]));
      area->SetCheckable(true);
    }
  }
  for (TActiveArea* mode : {PlayWhiteArea, PlayBlackArea, TwoPlayersArea}) mode->SetCheckable(true);
  RulesArea->SetDescription("Opens the rules of chess in the web browser: " +
                            RulesAddress().toString());
  WebSiteArea->SetDescription("Opens Brenvik's home page in the web browser: " +
                              HomeAddress().toString());
  SupportArea->SetDescription(
      "Opens Brenvik's home page, where help is offered, in the web browser: " +
      HomeAddress().toString());
  SetAccessibleRole(NewGamePanel, QAccessible::Dialog, "New game");
  // Painted texts, read by their names.
  SetAccessibleRole(ResultBanner, QAccessible::StaticText);
  SetAccessibleRole(HelpOverlay, QAccessible::StaticText);
}

void GameWindow::OrderTabChain() {
  // Reading order: the panel over the board first (skipped while it is hidden), then the left
  // column top to bottom, the board, the list and the entries under it.
  std::vector<QWidget*> chain{PlayWhiteArea, PlayBlackArea, TwoPlayersArea};
  chain.insert(chain.end(), LevelAreas.begin(), LevelAreas.end());
  chain.insert(chain.end(), {OpponentArea, AddEngineArea, EloDownArea, EloUpArea, RemoveEngineArea,
                             CancelArea, NewGameArea, ExitArea, ResignArea});
  chain.insert(chain.end(), LevelEntryAreas.begin(), LevelEntryAreas.end());
  chain.insert(chain.end(), {EngineLevelArea, RotateBoardArea, BoardLinesArea, SoundArea, RulesArea,
                             WebSiteArea, SupportArea, HintArea, OpenGameArea, SaveGameArea, Board,
                             MoveList, BackArea, PlayArea, NextArea});
  chain.insert(std::find(chain.begin(), chain.end(), CancelArea),
               {ShorterTimeArea, LongerTimeArea, CustomTimeArea});
  for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
  tabChain_ = std::move(chain);
}

bool GameWindow::focusNextPrevChild(bool next) {
  // The window itself holds the keys at first and stands in no place of the chain: from it, Tab
  // goes to the chain's first element that takes the focus now, Shift+Tab to its last.
  if (QApplication::focusWidget() != this) return QWidget::focusNextPrevChild(next);
  const auto takes = [](QWidget* element) {
    return element->isEnabled() && element->isVisible() &&
           (element->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
  };
  std::vector<QWidget*> chain = tabChain_;
  if (!next) std::reverse(chain.begin(), chain.end());
  const auto found = std::find_if(chain.begin(), chain.end(), takes);
  if (found == chain.end()) return false;
  (*found)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void GameWindow::ShowEntryStates() {
  BoardLinesArea->SetName(
      QString::fromLatin1(Board->BoardLines() ? kHideBoardlines.text : kShowBoardlines.text));
  SoundArea->SetName(QString::fromLatin1(soundOn_ ? kSoundOn.text : kSoundOff.text));
  const bool computerWhite = Board->ComputerPlaysWhite();
  const bool computerBlack = Board->ComputerPlaysBlack();
  PlayWhiteArea->SetChecked(computerBlack && !computerWhite);
  PlayBlackArea->SetChecked(computerWhite && !computerBlack);
  TwoPlayersArea->SetChecked(!computerWhite && !computerBlack);
  for (std::size_t i = 0; i < LevelAreas.size(); ++i) {
    const bool chosen = static_cast<TLevel>(i) == pendingLevel_;
    // The panel's levels are the built-in engine's: none is chosen while an engine is.
    LevelAreas[i]->SetChecked(chosen && !pendingEngine_);
    // The marker beside the LEVEL group is hidden in a game of two players, and stands by the
    // engine's row while a program plays.
    LevelEntryAreas[i]->SetChecked(chosen && !LevelMarker->isHidden() && !opponent_);
  }
  ShowEngineLevelRow();
  ShowOpponentChoice();
  ShowResignState();
}

void GameWindow::ShieldUnderPanel(bool on) {
  ClickShield->setVisible(on);
  // Everything stacked below the shield that takes input.
  for (QObject* child : CentralPanel->children()) {
    if (child == ClickShield) break;
    if (child == Board || qobject_cast<TActiveArea*>(child))
      static_cast<QWidget*>(child)->setEnabled(!on);
  }
  for (QShortcut* key : shieldedKeys_) key->setEnabled(!on);
  ShowResignState();
  // A player on the keyboard who closes the panel goes on with the board.
  if (!on && NewGamePanel->isAncestorOf(QApplication::focusWidget()))
    Board->setFocus(Qt::TabFocusReason);
}

bool GameWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate) WindowActivated();
  return handled;
}

void GameWindow::WindowActivated() {
  repaint();
}

void GameWindow::ExitClick() {
  close();
}

void GameWindow::PlaySound(const char* fileName) {
  if (soundOn_) sound_->Play(QString::fromLatin1(fileName));
}

void GameWindow::SetOrientation(bool whiteOnTop) {
  Board->SetWhiteOnTop(whiteOnTop);
  ShowFrame();
}
