// The window itself: its elements and their stacking, the board's configuration, start-up,
// EXIT, and the steps every handler shares (the sound rule, the orientation rule, the move list).
#include "app/game_window.h"

#include <string>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "app/centring.h"
#include "app/widgets.h"

namespace {
constexpr QColor kNavy(0, 6, 34);  // the window's, the panel's and the move list's background
constexpr TColor kDarkSquareColour = RGBColor(0, 21, 121);
constexpr TColor kLightSquareColour = RGBColor(230, 230, 236);
// A system-colour code, which resolves to black; with no border the board never shows it.
constexpr TColor kBorderColour = -1;
constexpr int kListLineHeight = 14;
}  // namespace

GameWindow::GameWindow(std::unique_ptr<TSoundPlayer> sound, std::unique_ptr<TLinkOpener> links)
    : sound_(std::move(sound)), links_(std::move(links)) {
  if (!sound_) sound_ = std::make_unique<TWavePlayer>();
  if (!links_) links_ = std::make_unique<TDesktopLinkOpener>();

  // The pictures live in this static library; nothing else would make the linker keep them.
  Q_INIT_RESOURCE(window);
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle("Brenvik");
  FillWithColour(this, kNavy);
  FrameBlackAtBottom.load(":/window/frame-black-at-bottom.png");
  FrameWhiteAtBottom.load(":/window/frame-white-at-bottom.png");

  CreateCentralPanel();
  CreateNewGamePanel();
  ConfigureBoard();
  ConnectBoardEvents();
  ConnectCommands();
  PlaceCentralPanel();
}

GameWindow::~GameWindow() {
  // The board and its engine go first, while every seam a late event could reach still exists.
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

  Background = NewPicture(CentralPanel, {0, 0, 817, 600}, ":/window/background.png");
  SoundOffCover = NewPicture(CentralPanel, {75, 375, 83, 14}, ":/window/sound-off.png");
  BoardFrame = NewPicture(CentralPanel, {144, 14, 517, 516}, QString());
  BoardFrame->setPixmap(FrameWhiteAtBottom);
  Board = new TChessBrd(CentralPanel);
  ExitArea = new TActiveArea(CentralPanel, {106, 171, 37, 14});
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
  ClickShield = new TActiveArea(CentralPanel, {4, 3, 793, 594});

  MoveList = new QListWidget(CentralPanel);
  MoveList->setGeometry(667, 162, 124, 349);
  MoveList->setFrameShape(QFrame::NoFrame);
  MoveList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MoveList->setUniformItemSizes(true);
  QPalette palette = MoveList->palette();
  palette.setColor(QPalette::Base, kNavy);
  palette.setColor(QPalette::Text, Qt::white);
  MoveList->setPalette(palette);
  TFont listFont;
  listFont.Name = "Arial";
  listFont.Bold = true;
  listFont.Color = clWhite;
  listFont.SetHeight(11);
  MoveList->setFont(listFont.ToQFont());

  SoundOffCover->hide();
  ShowBoardlinesCover->hide();
  TwoPlayersPicture->hide();
}

void GameWindow::ConfigureBoard() {
  // The engine settings come first: the first view setter paints, and the first paint starts
  // the engine with whatever sides are set by then.
  Board->SetComputerPlaysWhite(false);
  Board->SetComputerPlaysBlack(true);
  Board->SetSearchDepth(1);
  Board->SetThinkingPriority(tpNormal);
  Board->SetCustomEngine(false);

  // The size first, whole: a painting setter squares the control from its width and height.
  Board->SetSizeOfBorder(0);
  Board->SetSizeOfSquare(54);
  Board->setGeometry(185, 53, 432, 432);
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
  on(PlayWhiteArea, &GameWindow::PlayWhiteClick);
  on(PlayBlackArea, &GameWindow::PlayBlackClick);
  on(TwoPlayersArea, &GameWindow::TwoPlayersClick);
  on(CancelArea, &GameWindow::CancelClick);
  for (std::size_t i = 0; i < LevelAreas.size(); ++i) {
    const auto level = static_cast<TLevel>(i);
    connect(LevelAreas[i], &TActiveArea::clicked, this, [this, level] { LevelClick(level); });
  }
  // ClickShield has no handler: it only takes the clicks.
  connect(MoveList, &QListWidget::currentRowChanged, this, &GameWindow::MoveListClick);
}

void GameWindow::PlaceCentralPanel() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  CentralPanel->move(CentredPanelOrigin(screen ? screen->geometry().size() : kCentralPanelSize));
}

void GameWindow::ShowCoveringScreen() {
  // Without a window manager only the geometry takes effect; with one, full screen does.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
  showFullScreen();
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
  BoardFrame->setPixmap(whiteOnTop ? FrameBlackAtBottom : FrameWhiteAtBottom);
}

void GameWindow::UpdateMoveList() {
  std::vector<std::string> lines;
  Board->GetMoveList(lines);
  // Clearing reports row -1, which MoveListClick ignores; no line is selected afterwards.
  MoveList->clear();
  for (const std::string& line : lines) {
    auto* item = new QListWidgetItem(QString::fromStdString(line), MoveList);
    item->setSizeHint(QSize(0, kListLineHeight));
  }
}
