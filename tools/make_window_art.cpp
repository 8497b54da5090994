// brenvik-make-window-art: draws the window's pictures and writes, under the folder given as the
// first argument (the repository's root when regenerating the committed files):
//   assets/window/<name>.png       the ten pictures the window loads as ":/window/<name>.png"
//   assets/window.qrc              the resource file that embeds them
//   docs/window-art-preview.png    the central panel put together, as the window shows it at start
//   assets/icons/<n>x<n>/brenvik.png  the application's icon at the desktop's usual smaller sizes
//                                     (the 256 one is the window's icon.png)
// With --outline-areas as the second argument it writes only the preview, with every active
// area outlined, to docs/window-art-areas.png (for checking; not committed). With --scale F it
// writes only the pictures and the piece set for squares of floor(54 F), drawn at the factor F,
// to scaled-F/<name>.png (for judging the drawing at a scale by eye; not committed).
// Missing folders are created. Runs headless; see tools/README.md.
#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "art/piece_sheet.h"
#include "art/window_art.h"
#include "art/window_emblems.h"
#include "art/window_style.h"
#include "tools/window_preview.h"

namespace {

bool Fail(const QString& what) {
  std::fprintf(stderr, "brenvik-make-window-art: cannot write %s\n", qPrintable(what));
  return false;
}

bool WriteText(const QString& path, const QByteArray& text) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

bool WriteAll(const QDir& root, bool outlineAreas) {
  if (!root.mkpath("assets/window") || !root.mkpath("docs")) return Fail(root.absolutePath());
  const QImage sheet = RenderPieceSheet();
  const std::vector<WindowPicture> pictures = RenderWindowPictures();
  const QImage preview = RenderWindowPreview(pictures, sheet, outlineAreas);
  if (outlineAreas) {
    const QString path = root.filePath("docs/window-art-areas.png");
    return preview.save(path, "PNG") || Fail(path);
  }
  for (const WindowPicture& picture : pictures) {
    const QString path = root.filePath("assets/window/" + picture.name + ".png");
    if (!picture.image.save(path, "PNG")) return Fail(path);
  }
  const QString resources = root.filePath("assets/window.qrc");
  if (!WriteText(resources, WindowResourceFile(pictures))) return Fail(resources);
  for (const int size : {16, 22, 24, 32, 48, 64, 128}) {
    const QString folder = QString("assets/icons/%1x%1").arg(size);
    const QString icon = root.filePath(folder + "/brenvik.png");
    if (!root.mkpath(folder) || !RenderAppIcon({size / 256.0, 1}).save(icon, "PNG"))
      return Fail(icon);
  }
  const QString path = root.filePath("docs/window-art-preview.png");
  return preview.save(path, "PNG") || Fail(path);
}

bool WriteScaled(const QDir& root, double factor) {
  const QString folder = QString("scaled-%1").arg(factor);
  if (!root.mkpath(folder)) return Fail(root.filePath(folder));
  std::vector<WindowPicture> pictures = RenderWindowPictures({factor, 1});
  pictures.push_back({"pieces", RenderPieceSetForSquare(SquareSize(factor))});
  for (const WindowPicture& picture : pictures) {
    const QString path = root.filePath(folder + "/" + picture.name + ".png");
    if (!picture.image.save(path, "PNG")) return Fail(path);
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const bool outline = argc == 3 && QByteArray(argv[2]) == "--outline-areas";
  const bool scaled = argc == 4 && QByteArray(argv[2]) == "--scale";
  const double factor = scaled ? QByteArray(argv[3]).toDouble() : 1;
  if ((argc != 2 && !outline && !scaled) || factor < 1 || factor > 4) {
    std::fprintf(stderr,
                 "usage: brenvik-make-window-art <output folder> [--outline-areas | --scale F]\n");
    return 2;
  }
  // Without the font, Qt would letter the pictures in some other face.
  if (QFontInfo(Lettering(11)).family() != "Liberation Sans") {
    std::fprintf(stderr,
                 "brenvik-make-window-art: Liberation Sans is missing (fonts-liberation2)\n");
    return 1;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  if (scaled) return WriteScaled(root, factor) ? 0 : 1;
  return WriteAll(root, outline) ? 0 : 1;
}
