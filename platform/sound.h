// Sound effects: wave files played one at a time, without waiting for them.
//
// Contract:
// - TSoundPlayer is the seam the window plays through: Play hands over a file name and returns
//   at once.
// - TWavePlayer plays through SDL2_mixer on a single channel, so a new Play cuts off the sound
//   still playing. The name is resolved against the working folder when Play is called.
// - A file that cannot be read or decoded gives the alert instead (by default the desktop's
//   alert sound, QApplication::beep); nothing is reported.
// - With no usable audio device the player is silent: no alert, no message. After a failed open
//   it stays silent for its lifetime rather than retrying the device on every sound.
// - The audio device is opened by the first Play, never before, so start-up does not wait for
//   it, and closed again once it has been silent for idleClose (an open device keeps SDL's mixing
//   thread awake). The next Play opens it again.
// - Create and use it on the user-interface thread of a running QApplication: the closing timer
//   runs in its event loop. SDL's audio subsystem belongs to the player while the device is open.
#pragma once

#include <chrono>
#include <functional>

#include <QObject>
#include <QString>
#include <QTimer>

struct Mix_Chunk;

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
  bool DeviceOpen() const { return deviceOpen_; }

 private:
  bool OpenDevice();
  void CloseDevice();
  void CloseWhenSilent();
  // The playing time of the current sound at the device's format.
  std::chrono::milliseconds ChunkDuration() const;

  std::chrono::milliseconds idleClose_;
  Alert alert_;
  QTimer closeTimer_;
  Mix_Chunk* chunk_ = nullptr;
  bool deviceOpen_ = false;
  bool deviceFailed_ = false;
};
