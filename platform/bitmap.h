// TBitmap: an opaque picture held in memory, the unit of pictures the control is given and keeps.
//
// Contract:
// - A bitmap is empty (0 x 0) until it is loaded, assigned or sized.
// - The pixels are kept as opaque 32-bit RGB whatever the source format (palette BMP, PNG ...):
//   drawing a bitmap copies its colours and ignores any alpha of the source, and a white test
//   on a pixel sees the source's exact colour.
// - A picture made for a screen that scales carries its device pixel ratio, which the bitmap
//   keeps (and Cell with it): Width, Height and Cell are in the picture's own pixels, and a
//   canvas draws it at its size divided by the ratio.
// - Assign copies the picture (the caller keeps its own); assigning nullptr empties the bitmap.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class TBitmap {
 public:
  TBitmap() = default;
  explicit TBitmap(const QImage& image);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  bool Empty() const { return image_.isNull(); }
  const QImage& Image() const { return image_; }

  void Assign(const TBitmap* source);
  // Loads a picture compiled into the program as a Qt resource (":/" + name); false, leaving the
  // bitmap empty, when there is none or it cannot be decoded.
  bool LoadFromResourceName(const QString& name);
  // Loads a picture from its file's bytes; false, leaving the bitmap empty, when they cannot be
  // decoded. An uncompressed BMP of 8 or 24 bits a pixel, the form resource bitmaps take, is read
  // here; any other format through Qt's image readers, whose first use in a program looks
  // through every image-format plugin (over a millisecond of the start-up).
  bool LoadFromData(const QByteArray& data);
  // The pixels of the rectangle (left, top) .. (right, bottom), right and bottom exclusive; parts
  // outside the bitmap come out black.
  TBitmap Cell(int left, int top, int right, int bottom) const;

 private:
  QImage image_;
};

// The pixels of an uncompressed BMP (BI_RGB) of 8 bits a pixel with its palette, or of 24, in
// RGB32, rows top first; a null image for any other file, or one shorter than its header says.
QImage ReadUncompressedBmp(const QByteArray& data);
