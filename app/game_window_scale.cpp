// The window drawn at a factor: every element of the 800 x 600 layout at its rectangle times the
// factor, the pictures drawn at the size shown, the board's squares whole pixels inside the frame
// drawn for them, the lettering by pixel size times the factor. The factor comes from the room
// the window has on its screen (window_scale.h) unless the command line pins it, and follows the
// window's screen and, as a normal window, its size.
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include "app/centring.h"
#include "app/game_window.h"
#include "app/picture_prefetch.h"
#include "app/window_scale.h"
#include "art/art_scale.h"
#include "art/board_frame.h"

namespace {
// Each element keeps its rectangle in the factor-1 layout under this property.
constexpr const char* kLayoutRect = "layoutRect";
// NewPicture (widgets.h) keeps the resource an element shows under this property.
constexpr const char* kPictureResource = "pictureResource";

constexpr int kDesignListLineHeight = 14;
constexpr int kDesignListFontPixels = 11;
constexpr int kDesignWhoseMovePixels = 12;
constexpr int kDesignCoordPixels = 9;

QRect LayoutRectOf(const QWidget* element) {
  return element->property(kLayoutRect).toRect();
}

// ":/window/background.png" -> "background", the name the drawing library knows it by.
QString PictureName(const QString& resource) {
  const QString file = resource.section('/', -1);
  return file.left(file.lastIndexOf('.'));
}

}  // namespace

void GameWindow::RecordLayout() {
  // The direct elements of the two panels, at their factor-1 rectangles as built.
  for (QWidget* panel : {CentralPanel, NewGamePanel})
    for (QWidget* element : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!element->property(kLayoutRect).isValid())
        element->setProperty(kLayoutRect, element->geometry());
}

void GameWindow::MoveInLayout(QWidget* element, QPoint layoutTopLeft) {
  QRect rect =
      element->property(kLayoutRect).isValid() ? LayoutRectOf(element) : element->geometry();
  rect.moveTopLeft(layoutTopLeft);
  element->setProperty(kLayoutRect, rect);
  element->setGeometry(ScaledRect(rect, scale_));
}

int GameWindow::ListLineHeight() const {
  return ScaledLength(kDesignListLineHeight, scale_);
}

void GameWindow::SetPinnedScale(std::optional<double> factor) {
  pinnedScale_ = factor;
  if (factor) SetScale(*factor);
}

double GameWindow::ScreenPixelRatio() const {
  const QWindow* handle = windowHandle();
  return handle ? handle->devicePixelRatio() : devicePixelRatioF();
}

void GameWindow::SetScale(double factor) {
  const double pixelRatio = ScreenPixelRatio();
  if (laidOut_ && factor == scale_ && pixelRatio == pixelRatio_) return;
  laidOut_ = true;
  scale_ = factor;
  pixelRatio_ = pixelRatio;

  CentralPanel->resize(ScaledLayoutSize(scale_));
  for (QWidget* panel : {CentralPanel, NewGamePanel})
    for (QWidget* element : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (element->property(kLayoutRect).isValid())
        element->setGeometry(ScaledRect(LayoutRectOf(element), scale_));
  // The board first: its piece set is the first picture made ahead, and the others have the
  // board's drawing to get ready.
  ScaleBoard();
  DrawPictures();
  ScaleLettering();
  ResultBanner->SetScale(scale_);
  HelpOverlay->SetScale(scale_);
  PlaceCentralPanel();
}

void GameWindow::DrawPictures() {
  const ArtScale art{scale_, pixelRatio_};
  FrameWhiteAtBottom = WindowPicture("frame-white-at-bottom", art);
  FrameBlackAtBottom = QPixmap();
  ShowFrame();
  for (QWidget* panel : {CentralPanel, NewGamePanel})
    for (QLabel* picture : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      if (const QVariant resource = picture->property(kPictureResource); resource.isValid())
        picture->setPixmap(WindowPicture(PictureName(resource.toString()), art));
}

void GameWindow::ShowFrame() {
  // Before the first factor there is nothing to show: the frame comes with the other pictures.
  if (!laidOut_) return;
  // The frame for Black at the bottom is drawn the first time it is shown.
  if (Board->WhiteOnTop() && FrameBlackAtBottom.isNull())
    FrameBlackAtBottom = WindowPicture("frame-black-at-bottom", {scale_, pixelRatio_});
  BoardFrame->setPixmap(Board->WhiteOnTop() ? FrameBlackAtBottom : FrameWhiteAtBottom);
}

void GameWindow::ScaleBoard() {
  const ArtScale art{scale_, 1};
  const QRect board = BoardInFrame(art).translated(BoardFrame->pos());
  // One paint for all the setters below, at the end.
  Board->BeginUpdate();
  // The size first, whole: a painting setter squares the control from its width and height.
  Board->SetSizeOfSquare(SquareSize(scale_));
  Board->setGeometry(board);
  TPen lines = Board->LineStyle();
  lines.Width = LineWidth(scale_);
  Board->SetLineStyle(lines);
  Board->SetDragThreshold(ScaledLength(TDragControl::kDragThreshold, scale_));
  TFont coordFont = Board->CoordFont();
  coordFont.SetHeight(FontPixelSize(kDesignCoordPixels, scale_));
  Board->SetCoordFont(coordFont);
  // At factor 1 on a screen that does not scale, the built-in set, drawn for the 54-pixel
  // square; else the same drawings for the square shown, in the screen's pixels.
  if (scale_ == 1 && pixelRatio_ == 1) {
    Board->SetCustomPieceSet(nullptr);
  } else {
    const TBitmap pieces(BoardPieceSet(SquareSize(scale_), pixelRatio_));
    Board->SetCustomPieceSet(&pieces);
  }
  Board->EndUpdate();
}

void GameWindow::ScaleLettering() {
  QFont whoseMove = WhoseMoveLine->font();
  whoseMove.setPixelSize(FontPixelSize(kDesignWhoseMovePixels, scale_));
  WhoseMoveLine->setFont(whoseMove);
  QFont list = MoveList->font();
  list.setPixelSize(FontPixelSize(kDesignListFontPixels, scale_));
  MoveList->setFont(list);
  MoveList->SetRowHeight(ListLineHeight());
  QFont engineRow = EngineLevelText->font();
  engineRow.setPixelSize(FontPixelSize(11, scale_));
  EngineLevelText->setFont(engineRow);
  // The words of the new-game panel's opponent strip (its pictures have no font to scale).
  for (QLabel* text : NewGamePanel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (text->property(kPictureResource).isValid()) continue;
    QFont font = text->font();
    font.setPixelSize(FontPixelSize(12, scale_));
    text->setFont(font);
  }
}

double GameWindow::FittingScaleNow() const {
  const QScreen* shown = screen();
  if (!shown) return 1;
  if (!inWindow_) return FittingScale(shown->geometry().size());
  return FittingScale(size());
}

void GameWindow::ScaleToRoom() {
  SetScale(pinnedScale_ ? *pinnedScale_ : FittingScaleNow());
}

void GameWindow::FollowScreen() {
  // Changing the window's flags may give it a new native window; each is followed once.
  QWindow* handle = windowHandle();
  if (!handle || handle == followedWindow_) return;
  followedWindow_ = handle;
  connect(handle, &QWindow::screenChanged, this, [this] {
    if (!inWindow_) ShowCoveringScreen();
    ScaleToRoom();
  });
}

void GameWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A normal window re-lays out at the largest factor its size holds; both keep the panel
  // centred.
  if (inWindow_) ScaleToRoom();
  PlaceCentralPanel();
}

void GameWindow::PlaceCentralPanel() {
  const QSize panel = CentralPanel->size();
  if (inWindow_) {
    const QSize room = size() - panel;
    CentralPanel->move(room.width() / 2, room.height() / 2);
    return;
  }
  const QScreen* shown = screen();
  const QSize area = shown ? shown->geometry().size() : panel;
  CentralPanel->move(CentredPanelOrigin(area, panel));
}
