// The game the window keeps between runs: the record, the shown position and the window's own
// state (who the computer plays, its level, the orientation), written as a PGN game whose extra
// tags carry the window's state, so the file is also a game any chess program can open.
//
// Contract:
// - WriteSavedGame gives the text; ReadSavedGame reads it back to an equal SavedGame, or returns
//   false with a one-line reason and leaves `out` alone. Text that is a PGN game without the
//   window's tags reads as a game of two players, White at the bottom, level NORMAL, shown at
//   its end.
// - An engine program playing the computer's side is kept as its path and Elo ("full" for full
//   strength), only in the autosave's own tags: a game saved for others names it by its players.
// - The game must read whole and be legal by the rules of movement (ReadPgn); the tags' values must
//   be ones the writer writes.
// - SaveTextFile writes through QSaveFile: the file is replaced only once the new text is
//   complete on disk, so a crash or a power cut mid-write leaves the previous file whole.
// - SetAside renames a damaged file beside itself (".damaged" and the time), never deleting it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "game/chess_clock.h"
#include "game/pgn.h"

struct SavedGame {
  PgnGame Game;              // start, moves and tags, Result included
  std::size_t Shown = 0;     // half-moves from the start to the position shown
  bool ComputerPlaysWhite = false;
  bool ComputerPlaysBlack = false;
  int Level = 2;             // 0 (NOVICE) .. 4 (MASTER)
  bool WhiteOnTop = false;
  // A declared ending of the record's end (a resignation, a loss on time), or Ongoing: the
  // position does not show it, so it travels in a tag of its own.
  GameOutcome Declared = GameOutcome::Ongoing;
  std::string EnginePath;        // the program playing the computer's side; "" for the built-in
  std::optional<int> EngineElo;  // its Elo; empty: full strength
  // A game on a clock: both clocks as they stood (the side to move's may have run since the last
  // move's clock comment). Empty for a game without one.
  std::optional<ClockTimes> ClockNow;
};

std::string WriteSavedGame(const SavedGame& saved);
bool ReadSavedGame(std::string_view text, SavedGame& out, std::string& error);

// The autosave's place: autosave.pgn in the user's data folder (QStandardPaths::AppDataLocation).
QString AutosavePath();
// Writes `text` to `path` atomically, creating its folder; false with the reason in `error`.
bool SaveTextFile(const QString& path, const std::string& text, QString& error);
// Reads a whole file; false with the reason when it cannot be read.
bool LoadTextFile(const QString& path, std::string& text, QString& error);
// Renames `path` to "<path>.damaged-<yyyyMMdd-hhmmss>"; returns the new name, or "" on failure.
QString SetAside(const QString& path);
