// Drawn pictures kept in the user's cache folder, so that a start at a factor already seen reads
// its pictures instead of drawing them (drawing costs more than reading; bench/art_bench.cpp).
//
// Contract:
// - CachedPicture returns the picture named name at scale: read from its entry when the entry
//   holds a whole picture, else drawn by draw(), written to the entry, and returned. The result
//   is what draw() returns (its devicePixelRatio set to scale.pixelRatio).
// - An entry is the file <name>@<factor>x<ratio>.pixels in the folder
//   <QStandardPaths::CacheLocation>/art/<ArtCacheVersion()>: the picture's pixels as they are
//   kept in memory (format, colour table and rows, in this machine's byte order), so that
//   reading one decodes nothing. A picture read from an entry maps the file and reads its
//   pixels there, for as long as the picture or a copy of it lives. ArtCacheVersion joins the
//   program's version and a fingerprint of the drawing code, so a program that draws
//   differently never reads another's entries. The folder of this version is made with its
//   first entry, and the folders of other versions are then removed.
// - Entries are written whole under a temporary name and renamed over the old one: a crash
//   mid-write leaves no entry, never half of one, and a picture still reading the old entry
//   keeps its pixels. An entry that does not hold a whole picture (truncated, damaged) is drawn
//   again and rewritten. A cache folder that cannot be written costs the drawing only; nothing
//   is reported.
// - name must be a plain file name (no '/'). Call on any one thread at a time per entry; the
//   functions keep no state of their own.
// - CachedWindowPicture and CachedPieceSet are the window's pictures (window_art.h) and the piece
//   set for a square (piece_sheet.h) through the cache.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

#include "art/art_scale.h"

QString ArtCacheVersion();

// The entry's file for a name and scale (it may not exist).
QString ArtCacheEntry(const QString& name, const ArtScale& scale);

QImage CachedPicture(const QString& name, const ArtScale& scale,
                     const std::function<QImage()>& draw);

// The bytes of an entry holding that picture (empty for a null one), and the picture such bytes
// hold (null when they do not hold a whole picture, as for a damaged entry). The picture reads
// its pixels in the bytes, of which it keeps a copy (sharing them: no pixels are copied). The
// build embeds the window's factor-1 pictures in this form, which reads faster than a PNG
// decodes.
QByteArray PictureEntryBytes(const QImage& image);
QImage PictureFromEntryBytes(const QByteArray& bytes);

QImage CachedWindowPicture(const QString& name, const ArtScale& scale);

QImage CachedPieceSet(int squareSize, double pixelRatio = 1);
