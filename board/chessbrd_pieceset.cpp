// The piece images cut from a piece-set bitmap, and the fills of squares and border.
//
// A piece set is 6 x 4 cells of P x P pixels: columns P N B R Q K, rows White pieces, their
// masks, Black pieces, their masks (white mask pixels are transparent). P counts the set's own
// pixels; a set made for a screen that scales carries its pixel ratio, and so do its images.
#include <cmath>
#include <string_view>

#include "art/piece_sheet.h"
#include "board/chessbrd.h"

// The built-in set is compiled into this static library, whose resources a program must
// register itself before it can read them.
static void RegisterPieceResources() {
  Q_INIT_RESOURCE(pieces);
}

bool TChessBrd::HasPicture(const TBitmap* bitmap) {
  return bitmap && bitmap->Width() > 0 && bitmap->Height() > 0;
}

bool TChessBrd::IsValidPieceSet(const TBitmap* bitmap) {
  return HasPicture(bitmap) && 2 * bitmap->Width() == 3 * bitmap->Height();
}

void TChessBrd::LoadBuiltInPieceSet() {
  static const bool registered = (RegisterPieceResources(), true);
  Q_UNUSED(registered);
  builtInPieceSet_.LoadFromResourceName("SETQUADEN40");
}

const TBitmap& TChessBrd::BuiltInPieceSetFor(qreal ratio) {
  if (ratio == 1) return builtInPieceSet_;
  // The same drawings at ratio times the size, never the committed bitmap enlarged.
  if (builtInPieceSetScaled_.Empty() || builtInPieceSetScaled_.Image().devicePixelRatio() != ratio)
    builtInPieceSetScaled_ = TBitmap(RenderPieceSetForSquare(kBuiltInSquare, ratio));
  return builtInPieceSetScaled_;
}

void TChessBrd::BuildPieceImages() {
  CutPieceImages(IsValidPieceSet(&customPieceSet_) ? customPieceSet_
                                                   : BuiltInPieceSetFor(PixelRatio()));
}

void TChessBrd::CutPieceImages(const TBitmap& set) {
  const int p = set.Height() / 4;
  pieceImageSize_ = p;
  pieceImageRatio_ = set.Image().devicePixelRatio();
  pieceImages_.Clear();
  pieceImages_.SetSize(p, p);
  for (int colour = 0; colour < 2; ++colour) {
    const int top = 2 * colour * p;
    for (int kind = 0; kind < 6; ++kind) {
      const int left = kind * p;
      const TBitmap piece = set.Cell(left, top, left + p, top + p);
      const TBitmap mask = set.Cell(left, top + p, left + p, top + 2 * p);
      pieceImageIndexes_[colour][kind] = pieceImages_.Add(piece, mask);
    }
  }
}

qreal TChessBrd::PieceInset() const {
  // Negative when the images are larger than the squares: the piece then overlaps its
  // neighbours, centred all the same.
  const int square = static_cast<int>(std::lround(sizeOfSquare_ * pieceImageRatio_));
  return ((square - pieceImageSize_) / 2) / pieceImageRatio_;
}

int TChessBrd::PieceImageIndex(char letter) const {
  const std::size_t n = PieceLetters.find(letter);
  if (n == std::string_view::npos) return -1;
  return pieceImageIndexes_[n / 6][n % 6];
}

void TChessBrd::SetCustomPieceSet(const TBitmap* pieceSet) {
  if (pieceSet && !IsValidPieceSet(pieceSet)) return;
  customPieceSet_.Assign(pieceSet);
  BuildPieceImages();
  Paint();
}

void TChessBrd::FillArea(const TBitmap& picture, TColor color) {
  TCanvas& canvas = Canvas();
  if (!HasPicture(&picture)) {
    canvas.BrushColor = color;
    canvas.FillRect(0, 0, Width(), Height());
    return;
  }
  // Tiles from the control's top-left corner, so the texture runs on unbroken from one square
  // to the next whatever the orientation. Tiles wholly outside the clipping region would show
  // nothing and are skipped. A tile is the picture's logical size.
  const QSize tile = picture.Image().deviceIndependentSize().toSize().expandedTo(QSize(1, 1));
  const int pw = tile.width();
  const int ph = tile.height();
  const QRect clip = canvas.ClipRect();
  for (int t = 0; t <= Height() / ph; ++t) {
    for (int u = 0; u <= Width() / pw; ++u) {
      if (clip.intersects(QRect(u * pw, t * ph, pw, ph))) canvas.Draw(u * pw, t * ph, picture);
    }
  }
}
