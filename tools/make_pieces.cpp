// brenvik-make-pieces: draws the built-in piece set and writes, under the folder given as the only
// argument (the repository's root when regenerating the committed files):
//   assets/SETQUADEN40.bmp    the piece-set bitmap (240 x 160, 8 bits, 256-colour palette)
//   assets/pieces.qrc         the resource file that names it ":/SETQUADEN40"
//   docs/pieces-preview.png   the set drawn on boards in the window's colours
// Missing folders are created. Runs headless; see tools/README.md.
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "art/piece_sheet.h"
#include "tools/bmp_file.h"
#include "tools/piece_preview.h"

namespace {

constexpr char kResourceFile[] =
    "<RCC><qresource prefix=\"/\"><file alias=\"SETQUADEN40\">SETQUADEN40.bmp</file>"
    "</qresource></RCC>\n";

bool WriteText(const QString& path, const QByteArray& text) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

bool Fail(const QString& what) {
  std::fprintf(stderr, "brenvik-make-pieces: cannot write %s\n", qPrintable(what));
  return false;
}

bool WriteAll(const QDir& root) {
  if (!root.mkpath("assets") || !root.mkpath("docs")) return Fail(root.absolutePath());
  const QImage sheet = RenderPieceSheet();
  const QString bitmap = root.filePath("assets/SETQUADEN40.bmp");
  const QString resources = root.filePath("assets/pieces.qrc");
  const QString preview = root.filePath("docs/pieces-preview.png");
  if (!WriteIndexedBmp(sheet, bitmap)) return Fail(bitmap);
  if (!WriteText(resources, kResourceFile)) return Fail(resources);
  if (!RenderPiecePreview(sheet).save(preview, "PNG")) return Fail(preview);
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: brenvik-make-pieces <output folder>\n");
    return 2;
  }
  return WriteAll(QDir(QString::fromLocal8Bit(argv[1]))) ? 0 : 1;
}
