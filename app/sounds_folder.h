// Where the game's seven wave files are, found from the program's own folder, so that the game
// plays its sounds whatever folder it is started from.
//
// Contract: SoundsFolder looks in two places and touches nothing:
// - the program's folder itself, when it holds the files (the build folder: the build copies
//   them beside the program, and scripts/play runs it there);
// - else the installed data folder, installedFromProgram taken from the program's folder (the
//   build's BRENVIK_SOUNDS_FROM_PROGRAM, "../share/games/brenvik/sounds" for /usr/games/brenvik).
// "Holds the files" means Place.wav is there. The result is an absolute, cleaned path. When
// neither place holds them it is the installed one, so that the player's message about a missing
// file names the folder where the files belong.
#pragma once

#include <QString>

QString SoundsFolder(const QString& programFolder, const QString& installedFromProgram);
