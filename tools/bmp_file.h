// Writes an indexed image as an uncompressed 8-bit Windows BMP with a full 256-entry palette.
//
// Contract:
// - The image must be QImage::Format_Indexed8 with 1 to 256 colours and must not be empty;
//   otherwise EncodeIndexedBmp returns an empty array and WriteIndexedBmp returns false.
// - The palette is written with 256 entries; entries beyond the image's colour table are black.
// - The file is bottom-up (positive height), BI_RGB, rows padded to a multiple of 4 bytes with
//   zeros, 2835 pixels per metre (72 dpi), and every palette entry is marked as used.
// - Pixel values are written as they are; QImage reads the file back with the same indexes and
//   the same colour table, so the mapping from colours to indexes is exact.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

QByteArray EncodeIndexedBmp(const QImage& image);

// Writes EncodeIndexedBmp(image) to path, replacing the file only when the whole write succeeds.
bool WriteIndexedBmp(const QImage& image, const QString& path);
