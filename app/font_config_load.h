// The system's font configuration, read on a thread of its own while the application object
// connects to the display.
//
// The first text the window measures (the move list's rows, the board's coordinates) has Qt ask
// fontconfig for fonts, and fontconfig first reads its configuration and font caches: about
// 10 ms that would otherwise be spent on the GUI thread, after the display connection, which takes
// as long and leaves a core free.
//
// Contract:
// - Made before the application object, destroyed (or Join()ed) once it exists and before any
//   font is used: the thread and Qt never use fontconfig at the same time, although fontconfig
//   would allow it.
// - Reads what fontconfig itself reads first (FcInit); nothing else in the program changes. If
//   the configuration cannot be read, Qt meets the same failure later as it would have.
#pragma once

#include <thread>

class TFontConfigLoad {
 public:
  TFontConfigLoad();
  ~TFontConfigLoad();
  TFontConfigLoad(const TFontConfigLoad&) = delete;
  TFontConfigLoad& operator=(const TFontConfigLoad&) = delete;

  void Join();

 private:
  std::thread thread_;
};
