// The window's pictures decoded ahead, on a thread of their own, while the application object and
// the window are built: with a second core, the decoding of the first frame's pictures costs the
// start next to nothing.
//
// Contract:
// - A TPicturePrefetch starts one thread that decodes the given resource pictures in their order
//   (put first what is used first), each into an image of the format the screen's pixmaps take
//   (32-bit; premultiplied when it has alpha), so that turning it into a pixmap is a copy at most.
//   Made once the application object exists (while it is made, Qt sets up where it finds its image
//   readers, which the thread would read); the resources must be registered.
// - Take(resource) hands out that resource's image once, waiting for it if the thread is still at
//   work; a resource not asked for, or already taken, gives a null image. Call Take from one
//   thread.
// - While one exists, WindowPixmap(resource) takes from it and falls back to reading the resource
//   itself; with none (tests, a second window) it reads. GUI thread only.
// - The destructor waits for the thread; what was not taken is dropped.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <future>
#include <thread>
#include <vector>

class TPicturePrefetch {
 public:
  explicit TPicturePrefetch(const QStringList& resources);
  ~TPicturePrefetch();
  TPicturePrefetch(const TPicturePrefetch&) = delete;
  TPicturePrefetch& operator=(const TPicturePrefetch&) = delete;

  QImage Take(const QString& resource);

 private:
  struct TEntry {
    QString Resource;
    std::promise<QImage> Decoded;
    std::future<QImage> Image;
  };
  std::vector<TEntry> entries_;
  std::thread worker_;
};

// The picture of a resource as a pixmap: from the prefetch when one holds it, else read now.
QPixmap WindowPixmap(const QString& resource);
