// The window's pictures drawn ahead, on a thread of their own, while the window is built: with a
// second core, the decoding (at factor 1) or the reading and drawing (at any other factor) of the
// first frame's pictures costs the start next to nothing.
//
// Contract:
// - A TPicturePrefetch starts `threads` threads (at least one) that make the given pictures, each
//   taking the next in their order (put first what is used first). Made once the application object
//   exists (while it is made, Qt sets up where it finds its image readers, which the thread would
//   read); the window's resources must be registered.
// - Take(key) hands out that picture once, waiting for it if the thread is still at work; a key
//   not asked for, or already taken, gives a null image. Call Take from one thread.
// - PrefetchFirstFrame(scale) first reads the font database (shared by all threads), then
//   prefetches what the window's first frame shows at that scale, in the order the window takes
//   them: the piece set for the board's square at the screen's pixel ratio (but at factor 1 and
//   ratio 1, where the board has its own), the frame for White at the bottom, the panels'
//   pictures and the window's icon. They come through the art cache (art_cache.h), which keeps
//   the pictures built in for factor 1 too. At factor 1 the build embeds them as cache entries
//   (made from the committed PNGs), so that even a first start decodes no PNG: reading an entry
//   costs less, and Qt then never looks for its image format plugins on the disk.
//   One thread reads them; two share the work when they are to be drawn (a factor whose
//   pictures are not in the cache yet).
// - While one exists, WindowPicture and BoardPieceSet take from it and otherwise make the picture
//   on the spot; with none (tests, a second window) they make it. GUI thread only. A window
//   picture is made in the format the screen's pixmaps take (32-bit; premultiplied when it has
//   alpha), so that turning it into a pixmap is no more than a copy.
// - The destructor waits for the thread; what was not taken is dropped.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "art/art_scale.h"

class TPicturePrefetch {
 public:
  using Make = std::function<QImage()>;
  explicit TPicturePrefetch(std::vector<std::pair<QString, Make>> pictures, int threads = 1);
  ~TPicturePrefetch();
  TPicturePrefetch(const TPicturePrefetch&) = delete;
  TPicturePrefetch& operator=(const TPicturePrefetch&) = delete;

  QImage Take(const QString& key);

 private:
  struct TEntry {
    QString Key;
    Make Picture;
    std::promise<QImage> Made;
    std::future<QImage> Image;
  };
  std::vector<TEntry> entries_;
  std::atomic<std::size_t> next_{0};
  std::vector<std::thread> workers_;
};

std::unique_ptr<TPicturePrefetch> PrefetchFirstFrame(const ArtScale& scale);

// The window's picture of that name (":/window/<name>.png" at factor 1, drawn by the art library
// at any other) at a scale, through the art cache.
QPixmap WindowPicture(const QString& name, const ArtScale& scale);
// The piece set drawn for a board square of that many logical pixels on a screen of that pixel
// ratio (RenderPieceSetForSquare in art/piece_sheet.h), in 32-bit RGB as the board keeps its
// bitmaps: handing it to the board is no more than a copy.
QImage BoardPieceSet(int squareSize, double pixelRatio = 1);
