// Build step: the window's committed pictures (PNG) written as art cache entries in the format the
// screen's pixmaps take, for the program to embed. Reading such an entry at start-up costs less
// than decoding the PNG, and needs none of Qt's image format plugins, which Qt otherwise finds and
// loads from the disk on the first decoding.
//   built_in_pictures <output folder> <picture.png>...
// Writes <output folder>/<picture>.pixels for each; exits non-zero when a picture cannot be read
// or written.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstdio>

#include "art/art_cache.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: built_in_pictures <output folder> <picture.png>...\n", stderr);
    return 2;
  }
  const QString folder = QFile::decodeName(argv[1]);
  for (int i = 2; i < argc; ++i) {
    const QString source = QFile::decodeName(argv[i]);
    QImage image(source);
    if (image.isNull()) {
      std::fprintf(stderr, "built_in_pictures: cannot read %s\n", argv[i]);
      return 1;
    }
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                            : QImage::Format_RGB32);
    QFile out(folder + '/' + QFileInfo(source).completeBaseName() + ".pixels");
    const QByteArray bytes = PictureEntryBytes(image);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
      std::fprintf(stderr, "built_in_pictures: cannot write %s\n", qPrintable(out.fileName()));
      return 1;
    }
  }
  return 0;
}
