// Work the start-up would otherwise wait for on the GUI thread, done ahead on threads of their
// own while the GUI thread does something else.
//
// TFontConfigLoad reads the system's font configuration (FcInit) while the application object
// connects to the display. The first text the window measures (the move list's rows, the board's
// coordinates) has Qt ask fontconfig for fonts, and fontconfig first reads its configuration and
// font caches: about 10 ms.
// - Made before the application object, Join()ed (or destroyed) once it exists and before any
//   font is used, so the thread and Qt never use fontconfig at the same time, although
//   fontconfig would allow it. If the configuration cannot be read, Qt meets the same failure
//   later, as it would have.
//
// TSessionBusConnect connects to the desktop's session bus while the window is built. The first
// widget that asks whether assistive tools listen (the move list does) makes Qt's accessibility
// bridge connect to that bus, and the GUI thread waits for it: a few milliseconds on a desktop,
// and more where no bus address is set and the bus library tries to launch one.
// - Made once the application object exists; Join()ed (or destroyed) before the application
//   object goes. Qt's bus connections may be asked for from any thread; the bridge then finds
//   the connection made, or being made. Nothing changes if there is no bus.
#pragma once

#include <thread>

class TStartAhead {
 public:
  TStartAhead(const TStartAhead&) = delete;
  TStartAhead& operator=(const TStartAhead&) = delete;

  void Join() {
    if (thread_.joinable()) thread_.join();
  }

 protected:
  template <typename Work>
  explicit TStartAhead(Work work) : thread_(std::move(work)) {}
  ~TStartAhead() { Join(); }

 private:
  std::thread thread_;
};

class TFontConfigLoad final : public TStartAhead {
 public:
  TFontConfigLoad();
};

class TSessionBusConnect final : public TStartAhead {
 public:
  TSessionBusConnect();
};
