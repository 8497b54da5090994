// The window itself: its elements and their stacking, the board's configuration, start-up,
// EXIT, and the steps every handler shares (the sound rule, the orientation rule, the move list).
#include "app/chess_prg.h"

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
constexpr int kListLineHeight = 14;
}  // namespace

TForm1::TForm1(std::unique_ptr<TSoundPlayer> sound, std::unique_ptr<TLinkOpener> links)
    : sound_(std::move(sound)), links_(std::move(links)) {
  if (!sound_) sound_ = std::make_unique<TWavePlayer>();
  if (!links_) links_ = std::make_unique<TDesktopLinkOpener>();

  // The pictures live in this static library; nothing else would make the linker keep them.
  Q_INIT_RESOURCE(window);
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle("Brenvik");
  FillWithColour(this, kNavy);
  Brd1.load(":/window/Brd1.png");
  Brd2.load(":/window/Brd2.png");

  CreateCentralPanel();
  CreateNewGamePanel();
  ConfigureBoard();
  ConnectBoardEvents();
  ConnectCommands();
  FormCreate();
}

TForm1::~TForm1() {
  // The board and its engine go first, while every seam a late event could reach still exists.
  ChessBrd1->OnLegalMove = nullptr;
  ChessBrd1->OnCapture = nullptr;
  ChessBrd1->OnCheck = nullptr;
  ChessBrd1->OnMate = nullptr;
  ChessBrd1->OnDraw = nullptr;
  delete ChessBrd1;
}

void TForm1::CreateCentralPanel() {
  PainelCenter = new QWidget(this);
  PainelCenter->resize(kCentralPanelSize);
  FillWithColour(PainelCenter, kNavy);

  Image8 = NewPicture(PainelCenter, {0, 0, 817, 600}, ":/window/Image8.png");
  ls = NewPicture(PainelCenter, {75, 375, 83, 14}, ":/window/ls.png");
  Brd = NewPicture(PainelCenter, {144, 14, 517, 516}, QString());
  ChessBrd1 = new TChessBrd(PainelCenter);
  Image1 = new TActiveArea(PainelCenter, {106, 171, 37, 14});
  CmdNovoJogo = new TActiveArea(PainelCenter, {70, 155, 73, 15});
  CmdVirarT = new TActiveArea(PainelCenter, {54, 345, 91, 15});
  CmdSom = new TActiveArea(PainelCenter, {71, 376, 74, 14});
  vm = NewPicture(PainelCenter, {74, 261, 15, 9}, ":/window/vm.png");
  sb = NewPicture(PainelCenter, {30, 361, 129, 13}, ":/window/sb.png");
  CmdBorda = new TActiveArea(PainelCenter, {25, 360, 134, 15});
  hvh = NewPicture(PainelCenter, {0, 59, 149, 49}, ":/window/hvh.png");
  CmdRegras = new TActiveArea(PainelCenter, {92, 433, 52, 14});
  CmdSite = new TActiveArea(PainelCenter, {34, 448, 110, 14});
  CmdSuporte = new TActiveArea(PainelCenter, {42, 463, 102, 14});
  Image4 = new TActiveArea(PainelCenter, {663, 515, 43, 15});
  Image6 = new TActiveArea(PainelCenter, {714, 515, 30, 15});
  Image7 = new TActiveArea(PainelCenter, {751, 515, 45, 15});
  Mask = new TActiveArea(PainelCenter, {4, 3, 793, 594});

  ListBox1 = new QListWidget(PainelCenter);
  ListBox1->setGeometry(667, 162, 124, 349);
  ListBox1->setFrameShape(QFrame::NoFrame);
  ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListBox1->setUniformItemSizes(true);
  QPalette palette = ListBox1->palette();
  palette.setColor(QPalette::Base, kNavy);
  palette.setColor(QPalette::Text, Qt::white);
  ListBox1->setPalette(palette);
  TFont listFont;
  listFont.Name = "Arial";
  listFont.Bold = true;
  listFont.Color = clWhite;
  listFont.SetHeight(11);
  ListBox1->setFont(listFont.ToQFont());

  ls->hide();
  sb->hide();
  hvh->hide();
}

void TForm1::ConfigureBoard() {
  // The engine settings come first: the first view setter paints, and the first paint starts
  // the engine with whatever sides are set by then.
  ChessBrd1->SetComputerPlaysWhite(false);
  ChessBrd1->SetComputerPlaysBlack(true);
  ChessBrd1->SetSearchDepth(1);
  ChessBrd1->SetThinkingPriority(tpNormal);
  ChessBrd1->SetCustomEngine(false);

  // The size first, whole: a painting setter squares the control from its width and height.
  ChessBrd1->SetSizeOfBorder(0);
  ChessBrd1->SetSizeOfSquare(54);
  ChessBrd1->setGeometry(185, 53, 432, 432);
  ChessBrd1->SetWhiteOnTop(false);
  ChessBrd1->SetDisplayCoords({West, North, East, South});
  TFont coordFont;
  coordFont.Name = "Arial";
  coordFont.Color = clWhite;
  coordFont.SetHeight(9);
  ChessBrd1->SetCoordFont(coordFont);
  ChessBrd1->SetBoardLines(true);
  ChessBrd1->SetBorderColor(-1);
  ChessBrd1->SetSquareColorDark(7935232);
  ChessBrd1->SetSquareColorLight(15525606);
  ChessBrd1->SetAnimateMoves(true);
  ChessBrd1->SetAnimationDelay(0);
  ChessBrd1->SetResizable(false);
  ChessBrd1->SetResizeMaxSize(1000);
  ChessBrd1->SetResizeMinSize(100);
}

void TForm1::ConnectBoardEvents() {
  ChessBrd1->OnLegalMove = [this](ChessGame*, Square, Square) { ChessBrd1LegalMove(); };
  ChessBrd1->OnCapture = [this](ChessGame*, Square, Square, char) { ChessBrd1Capture(); };
  ChessBrd1->OnCheck = [this](ChessGame*, Square, Square) { ChessBrd1Check(); };
  ChessBrd1->OnMate = [this](ChessGame*, Square, Square) { ChessBrd1Mate(); };
  ChessBrd1->OnDraw = [this](ChessGame*) { ChessBrd1Draw(); };
}

void TForm1::ConnectCommands() {
  const auto on = [this](TActiveArea* area, void (TForm1::*handler)()) {
    connect(area, &TActiveArea::clicked, this, handler);
  };
  on(Image1, &TForm1::Image1Click);
  on(CmdNovoJogo, &TForm1::CmdNovoJogoClick);
  on(CmdVirarT, &TForm1::CmdVirarTClick);
  on(CmdSom, &TForm1::CmdSomClick);
  on(CmdBorda, &TForm1::CmdBordaClick);
  on(CmdRegras, &TForm1::CmdRegrasClick);
  on(CmdSite, &TForm1::CmdSiteClick);
  on(CmdSuporte, &TForm1::CmdSuporteClick);
  on(Image4, &TForm1::Image4Click);
  on(Image6, &TForm1::Image6Click);
  on(Image7, &TForm1::Image7Click);
  on(CmdBrancas, &TForm1::CmdBrancasClick);
  on(CmdPretas, &TForm1::CmdPretasClick);
  on(Cmd2Jogadors, &TForm1::Cmd2JogadorsClick);
  on(CmdCancelar, &TForm1::CmdCancelarClick);
  on(CmdNovato, &TForm1::CmdNovatoClick);
  on(CmdFacil, &TForm1::CmdFacilClick);
  on(CmdMedio, &TForm1::CmdMedioClick);
  on(CmdDificil, &TForm1::CmdDificilClick);
  on(CmdExperiente, &TForm1::CmdExperienteClick);
  // Mask has no handler: it only takes the clicks.
  connect(ListBox1, &QListWidget::currentRowChanged, this, &TForm1::ListBox1Click);
}

void TForm1::FormCreate() {
  Brd->setPixmap(Brd2);
  const QScreen* screen = QGuiApplication::primaryScreen();
  PainelCenter->move(CentredPanelOrigin(screen ? screen->geometry().size() : kCentralPanelSize));
}

void TForm1::ShowCoveringScreen() {
  // Without a window manager only the geometry takes effect; with one, full screen does.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
  showFullScreen();
}

bool TForm1::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return handled;
}

void TForm1::FormActivate() {
  repaint();
}

void TForm1::Image1Click() {
  close();
}

void TForm1::PlaySound(const char* fileName) {
  if (chkSound_) sound_->Play(QString::fromLatin1(fileName));
}

void TForm1::SetOrientation(bool whiteOnTop) {
  ChessBrd1->SetWhiteOnTop(whiteOnTop);
  Brd->setPixmap(whiteOnTop ? Brd1 : Brd2);
}

void TForm1::UpdateListBox() {
  std::vector<std::string> lines;
  ChessBrd1->GetMoveList(lines);
  // Clearing reports row -1, which ListBox1Click ignores; no line is selected afterwards.
  ListBox1->clear();
  for (const std::string& line : lines) {
    auto* item = new QListWidgetItem(QString::fromStdString(line), ListBox1);
    item->setSizeHint(QSize(0, kListLineHeight));
  }
}
