/*
 * Builds the whole bitmap in memory, then puts it on disk in one step. The encoder appends file
 * header, info header, palette and pixel rows strictly in that order, because the size and offset
 * fields are worked out before those parts exist. The writer takes an empty array as the encoder's
 * refusal, so an unsuitable image never touches the path.
 */
#include "tools/bmp_file.h"

#include <QSaveFile>
#include <cstdint>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPaletteEntries = 256;
constexpr std::uint32_t kPixelsPerMetre = 2835;

void PutU16(QByteArray& out, std::uint16_t value) {
  out.append(char(value & 0xff));
  out.append(char(value >> 8));
}

void PutU32(QByteArray& out, std::uint32_t value) {
  // Low byte first whatever the host's byte order: 1078 (0x436) goes out as 36 04 00 00.
  for (int shift = 0; shift < 32; shift += 8) out.append(char((value >> shift) & 0xff));
}

}  // namespace

QByteArray EncodeIndexedBmp(const QImage& image) {
  const qsizetype colours = image.colorCount();
  if (image.isNull() || image.format() != QImage::Format_Indexed8 || colours < 1 ||
      colours > kPaletteEntries) {
    return {};
  }
  const int width = image.width();
  const int height = image.height();
  // Rounds up to a multiple of 4: width 30 gives 33 / 4 * 4 = 32, so each row gets two padding
  // bytes.
  const int rowBytes = (width + 3) / 4 * 4;
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteEntries * 4;
  const std::uint32_t pixelBytes = std::uint32_t(rowBytes) * std::uint32_t(height);

  QByteArray out;
  out.reserve(pixelOffset + pixelBytes);
  out.append("BM", 2);
  PutU32(out, pixelOffset + pixelBytes);
  PutU32(out, 0);  // two reserved 16-bit fields
  PutU32(out, pixelOffset);

  PutU32(out, kInfoHeaderSize);
  PutU32(out, std::uint32_t(width));
  PutU32(out, std::uint32_t(height));  // positive: rows stored bottom-up
  PutU16(out, 1);                      // planes
  PutU16(out, 8);                      // bits per pixel
  PutU32(out, 0);                      // BI_RGB, uncompressed
  PutU32(out, pixelBytes);
  PutU32(out, kPixelsPerMetre);
  PutU32(out, kPixelsPerMetre);
  PutU32(out, kPaletteEntries);  // colours used
  PutU32(out, 0);                // all colours important

  const QList<QRgb> table = image.colorTable();
  // A short colour table is filled up because pixelOffset, 14 + 40 + 1024 = 1078, counts all 256
  // entries.
  for (int i = 0; i < kPaletteEntries; ++i) {
    const QRgb rgb = i < table.size() ? table[i] : qRgb(0, 0, 0);
    out.append(char(qBlue(rgb)));
    out.append(char(qGreen(rgb)));
    out.append(char(qRed(rgb)));
    out.append(char(0));
  }

  for (int y = height - 1; y >= 0; --y) {
    // Takes only the pixels, so the image's own row padding never reaches the file.
    out.append(reinterpret_cast<const char*>(image.constScanLine(y)), width);
    out.append(QByteArray(rowBytes - width, '\0'));
  }
  return out;
}

bool WriteIndexedBmp(const QImage& image, const QString& path) {
  const QByteArray bytes = EncodeIndexedBmp(image);
  if (bytes.isEmpty()) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  // The target is replaced only here, and a late write error still turns the result false.
  return file.commit();
}
