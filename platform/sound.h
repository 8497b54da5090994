// Sound effects: wave files played one at a time, without waiting for them.
//
// Contract:
// - TSoundPlayer is the seam the window plays through: Play hands over a file name and returns
//   at once.
// - TWavePlayer plays through SDL2's audio queue, one sound at a time: a new Play empties the
//   queue before queueing its own sound, so it cuts off the sound still playing. The name is
//   resolved, when Play is called, against the folder SetFolder gave (the working folder until
//   then, or when it gave an empty one).
// - A file that cannot be read or decoded gives the alert instead (by default the desktop's
//   alert sound, QApplication::beep). The first such file of a player's life is also named, with
//   the folder it was looked for in, in one line on standard error; later ones only alert.
// - With no usable audio device the player is silent: no alert, no message. After a failed open
//   it stays silent for its lifetime rather than retrying the device on every sound. When the
//   SDL2 library itself cannot be loaded, it says so once per process on standard error.
// - SDL2 is loaded (platform/sdl_audio_library.h) and the audio device opened by the first Play
//   that has a file to play, never before, so start-up neither loads the library nor waits for
//   the device. The device is opened in one fixed format (44.1 kHz, 16-bit stereo) and each wave
//   is converted to it when it is played, before it is queued. The device is closed again once
//   it has been silent for idleClose (an open device keeps SDL's mixing thread awake); the next
//   Play opens it again.
// - Create and use it on the user-interface thread of a running QApplication: the closing timer
//   runs in its event loop. SDL's audio subsystem belongs to the player while the device is open.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include <QObject>
#include <QString>
#include <QTimer>

class TSoundPlayer {
 public:
  virtual ~TSoundPlayer() = default;
  virtual void Play(const QString& fileName) = 0;
};

class TWavePlayer final : public QObject, public TSoundPlayer {
 public:
  using Alert = std::function<void()>;

  explicit TWavePlayer(std::chrono::milliseconds idleClose = std::chrono::seconds(2),
                       Alert alert = {}, QObject* parent = nullptr);
  ~TWavePlayer() override;

  void Play(const QString& fileName) override;
  void SetFolder(const QString& folder) { folder_ = folder; }
  bool DeviceOpen() const { return device_ != 0; }

 private:
  bool OpenDevice();
  // The alert for a file that cannot be played, naming the first such file on standard error.
  void Unplayable(const QString& fileName, const char* why);
  void CloseDevice();
  void CloseWhenSilent();
  // The playing time of what is still queued for the device.
  std::chrono::milliseconds QueuedDuration() const;

  std::chrono::milliseconds idleClose_;
  Alert alert_;
  QString folder_;  // where the files are; empty: the working folder
  QTimer closeTimer_;
  std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 while closed
  bool deviceFailed_ = false;
  bool unreadableNamed_ = false;
};
