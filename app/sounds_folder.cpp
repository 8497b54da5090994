/*
 * Chooses between two folders by one file's presence, so a program folder holding just Place.wav
 * still wins.
 */
#include "app/sounds_folder.h"

#include <QDir>
#include <QFileInfo>

QString SoundsFolder(const QString& programFolder, const QString& installedFromProgram) {
  const QDir program(programFolder);
  if (QFileInfo::exists(program.filePath("Place.wav"))) return program.absolutePath();
  return QDir::cleanPath(program.absoluteFilePath(installedFromProgram));
}
