// Before Qt starts: is there a display to show the window on? Without one Qt prints warnings and
// aborts (status 134) with advice about reinstalling; the game says instead, in one line on
// standard error, what is missing and how to run it, and ends with status 1.
//
// Contract:
// - NoDisplayMessage reads the environment: with QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY set
//   and not empty it returns an empty string (Qt is given the chance to open it); else the line to
//   print, without a newline.
// - A TDisplayStartGuard alive while the QApplication is constructed catches the case the
//   environment cannot tell: a display named but not there (an X server that does not answer).
//   Qt's fatal message then becomes that one line and the program ends with status 1 at once.
//   Qt's other messages of that time are held back and passed on, in order, when the guard ends,
//   so that a failed start shows nothing of them. One guard at a time, on the main thread.
#pragma once

#include <string>

std::string NoDisplayMessage();

class TDisplayStartGuard {
 public:
  TDisplayStartGuard();
  ~TDisplayStartGuard();
  TDisplayStartGuard(const TDisplayStartGuard&) = delete;
  TDisplayStartGuard& operator=(const TDisplayStartGuard&) = delete;
};
