// The full repaint in its passes, and the partial redraw of single squares.
#include "board/chessbrd.h"

namespace {
constexpr int kPollInterval = 500;  // milliseconds
}  // namespace

void TChessBrd::Paint() {
  if (updating_ > 0) {
    paintAsked_ = true;
    return;
  }
  // A paint may run inside a glide's synchronous repaint; what it asks for waits till it is over.
  ++painting_;
  if (OnPaint) OnPaint(this);
  // The built-in set follows the screen's pixel ratio; a custom one is the host's to follow.
  if (!firstPaintDone_ || (!IsValidPieceSet(&customPieceSet_) && pieceImageRatio_ != PixelRatio()))
    BuildPieceImages();
  ApplySizeRule();
  DrawBorder();
  DrawSquares();
  DrawPieces();
  DrawInputOverlay();
  Flush();
  if (!firstPaintDone_) {
    firstPaintDone_ = true;
    StartThinking();  // posted: this is a paint
    pollTimer_.start(kPollInterval);
  }
  --painting_;
}

void TChessBrd::EndUpdate() {
  if (updating_ == 0 || --updating_ > 0 || !paintAsked_) return;
  paintAsked_ = false;
  // Not on the screen, after its first paint: it is painted in full when it is shown, and a
  // paint now would be made again then.
  if (firstPaintDone_ && !isVisible()) {
    Invalidate();
    return;
  }
  Paint();
}

void TChessBrd::DrawBorder() {
  TCanvas& canvas = Canvas();
  const int b = sizeOfBorder_;
  const int w = Width();
  const int h = Height();
  canvas.SaveState();
  canvas.ExcludeClipRect(b, b, w - b, h - b);
  FillArea(borderBitmap_, borderColor_);

  canvas.Font = coordFont_;
  canvas.SetBkMode(TBkMode::Transparent);
  for (const CoordLabel& label : CoordLabels())
    canvas.TextOut(label.At.x(), label.At.y(), label.Text);

  // Both frames use the width for their vertical extent too: Paint has squared the control.
  canvas.Pen = lineStyle_;
  canvas.MoveTo(0, 0);
  canvas.LineTo(w - 1, 0);
  canvas.LineTo(w - 1, w - 1);
  canvas.LineTo(0, w - 1);
  canvas.LineTo(0, 0);
  canvas.MoveTo(b - 1, b - 1);
  canvas.LineTo(w - b, b - 1);
  canvas.LineTo(w - b, w - b);
  canvas.LineTo(b - 1, w - b);
  canvas.LineTo(b - 1, b - 1);
  canvas.RestoreState();
}

void TChessBrd::DrawSquares() {
  TCanvas& canvas = Canvas();
  const int b = sizeOfBorder_;
  const int s = sizeOfSquare_;
  canvas.SaveState();
  canvas.IntersectClipRect(b, b, Width() - b, Height() - b);
  // One fill per colour through a clipping region of 32 cells: pass 0 cuts out the light cells
  // (screen column plus row even) and fills the dark ones, pass 1 the other way round.
  for (int pass = 0; pass < 2; ++pass) {
    canvas.SaveState();
    for (int j = 0; j < 4; ++j) {
      for (int k = 0; k < 8; ++k) {
        const int left = boardLeft_ + (2 * j + (k + pass) % 2) * s;
        const int top = boardTop_ + k * s;
        canvas.ExcludeClipRect(left, top, left + s, top + s);
      }
    }
    if (pass == 0)
      FillArea(squareDark_, squareColorDark_);
    else
      FillArea(squareLight_, squareColorLight_);
    canvas.RestoreState();
  }
  DrawMarks();
  DrawBoardLines();
  canvas.RestoreState();
}

void TChessBrd::DrawPieces() {
  const BoardCells& cells = Board();
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    if (cells[sq] != ' ') DrawPiece(static_cast<Square>(sq), cells[sq]);
  }
}

void TChessBrd::DrawPiece(Square square, char letter) {
  // An empty grid has no square to stand on.
  if (square < 1 || square > kSquareCount || sizeOfSquare_ == 0) return;
  const QPoint cell = ScreenCell(square);
  const qreal inset = PieceInset();
  pieceImages_.Draw(Canvas(),
                    QPointF(boardLeft_ + cell.x() * sizeOfSquare_ + inset,
                            boardTop_ + cell.y() * sizeOfSquare_ + inset),
                    PieceImageIndex(letter));
  Flush();
}

void TChessBrd::DrawSquare(Square square) {
  if (square < 1 || square > kSquareCount) return;
  TCanvas& canvas = Canvas();
  const QPoint origin = SquareOrigin(square);
  canvas.SaveState();
  canvas.IntersectClipRect(origin.x(), origin.y(), origin.x() + sizeOfSquare_,
                           origin.y() + sizeOfSquare_);
  if (IsLightSquare(square))
    FillArea(squareLight_, squareColorLight_);
  else
    FillArea(squareDark_, squareColorDark_);
  DrawMark(square);
  DrawSquareMarks(square);
  if (boardLines_) {
    // Black here; the caller's DrawBoardLines draws them again in the colour of LineStyle.
    canvas.Pen.Color = clBlack;
    GridLines();
  }
  canvas.RestoreState();
  Flush();
}

void TChessBrd::DrawBoardLines() {
  if (!boardLines_) return;
  // Width and style stay those of the canvas pen, which DrawBorder took from LineStyle.
  Canvas().Pen.Color = lineStyle_.Color;
  GridLines();
  Flush();
}

void TChessBrd::GridLines() {
  TCanvas& canvas = Canvas();
  const int s = sizeOfSquare_;
  for (int i = 1; i <= 7; ++i) {
    canvas.MoveTo(boardLeft_ + i * s, boardTop_);
    canvas.LineTo(boardLeft_ + i * s, Height() - boardTop_);
    canvas.MoveTo(boardLeft_, boardTop_ + i * s);
    canvas.LineTo(Width() - boardLeft_, boardTop_ + i * s);
  }
}
