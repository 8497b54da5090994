#include "board/chessbrd.h"

#include <algorithm>

TChessBrd::TChessBrd(QWidget* parent) : TDragControl(parent) {
  coordFont_.Name = "Arial";
  coordFont_.Size = 7;
  coordFont_.Color = clWhite;
  resize(8 * sizeOfSquare_ + 2 * sizeOfBorder_, 8 * sizeOfSquare_ + 2 * sizeOfBorder_);
  LoadBuiltInPieceSet();
  // The committed set until the first Paint, which cuts the set for the screen the control is
  // shown on: a host that hands its own set before then spares the drawing of the built-in one
  // for a screen that scales.
  CutPieceImages(builtInPieceSet_);
  enginePosition_ = Snapshot();
  CreateEngine();
  InstallAccessibility();
  UpdateAccessibleCells();
}

void TChessBrd::SetSizeOfSquare(int size) {
  sizeOfSquare_ = size;
  SetWidth(8 * size + 2 * sizeOfBorder_);
}

void TChessBrd::SetSizeOfBorder(int size) {
  sizeOfBorder_ = size;
  boardLeft_ = size;
  boardTop_ = size;
  SetWidth(8 * sizeOfSquare_ + 2 * size);
}

void TChessBrd::SetWhiteOnTop(bool whiteOnTop) {
  whiteOnTop_ = whiteOnTop;
  Paint();
}

void TChessBrd::SetDisplayCoords(CoordSet sides) {
  displayCoords_ = sides;
  Paint();
}

void TChessBrd::SetCoordFont(const TFont& font) {
  coordFont_ = font;
  Paint();
}

void TChessBrd::SetResizeMinSize(int size) {
  resizeMinSize_ = std::min(size, resizeMaxSize_);
}

void TChessBrd::SetResizeMaxSize(int size) {
  resizeMaxSize_ = std::max(size, resizeMinSize_);
}

void TChessBrd::SetSquareLight(const TBitmap* picture) {
  squareLight_.Assign(picture);
  Paint();
}

void TChessBrd::SetSquareDark(const TBitmap* picture) {
  squareDark_.Assign(picture);
  Paint();
}

void TChessBrd::SetBorderBitmap(const TBitmap* picture) {
  borderBitmap_.Assign(picture);
  Paint();
}

void TChessBrd::SetSquareColorLight(TColor color) {
  squareColorLight_ = color;
  Paint();
}

void TChessBrd::SetSquareColorDark(TColor color) {
  squareColorDark_ = color;
  Paint();
}

void TChessBrd::SetBorderColor(TColor color) {
  borderColor_ = color;
  Paint();
}

void TChessBrd::SetBoardLines(bool on) {
  boardLines_ = on;
  Paint();
}

void TChessBrd::SetLineStyle(const TPen& pen) {
  lineStyle_ = pen;
  Paint();
}
