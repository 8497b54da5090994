#include "platform/sound.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/sdl_audio_library.h"

namespace {

static_assert(std::is_same_v<SDL_AudioDeviceID, std::uint32_t>,
              "TWavePlayer::device_ holds an SDL_AudioDeviceID");

// The device's format, one every driver takes. The device is opened in it and every wave is
// converted to it on the user-interface thread before it is queued.
constexpr int kFrequency = 44100;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr int kChannels = 2;
constexpr Uint16 kDeviceSamples = 1024;
constexpr long long kBytesPerSecond =
    static_cast<long long>(kFrequency) * kChannels * (SDL_AUDIO_BITSIZE(kFormat) / 8);

// The samples of the wave file in data at the device's format, or nothing when SDL cannot decode
// or convert them.
std::optional<std::vector<Uint8>> Decode(const SdlAudioFunctions& sdl, const QByteArray& data) {
  if (data.size() > INT_MAX) return std::nullopt;
  SDL_AudioSpec waveFormat{};
  Uint8* wave = nullptr;
  Uint32 length = 0;
  if (sdl.LoadWAV_RW(sdl.RWFromConstMem(data.constData(), static_cast<int>(data.size())), 1,
                     &waveFormat, &wave, &length) == nullptr)
    return std::nullopt;

  std::optional<std::vector<Uint8>> samples;
  SDL_AudioCVT cvt{};
  if (sdl.BuildAudioCVT(&cvt, waveFormat.format, waveFormat.channels, waveFormat.freq, kFormat,
                        kChannels, kFrequency) < 0) {
    // A format SDL cannot convert from: not playable here.
  } else if (length == 0) {
    samples.emplace();
  } else if (length <= static_cast<Uint32>(INT_MAX / cvt.len_mult)) {
    // SDL converts in place and needs room for the longest intermediate step.
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) * cvt.len_mult);
    std::copy_n(wave, length, buffer.begin());
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (sdl.ConvertAudio(&cvt) == 0) {
      buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
      samples = std::move(buffer);
    }
  }
  sdl.FreeWAV(wave);
  return samples;
}

}  // namespace

TWavePlayer::TWavePlayer(std::chrono::milliseconds idleClose, Alert alert, QObject* parent)
    : QObject(parent), idleClose_(idleClose), alert_(std::move(alert)) {
  if (!alert_) alert_ = [] { QApplication::beep(); };
  closeTimer_.setSingleShot(true);
  connect(&closeTimer_, &QTimer::timeout, this, &TWavePlayer::CloseWhenSilent);
}

TWavePlayer::~TWavePlayer() {
  CloseDevice();
}

void TWavePlayer::Play(const QString& fileName) {
  // Read by Qt first, so that a missing file is an alert even where no device could be opened.
  const QString path = folder_.isEmpty() ? fileName : QDir(folder_).filePath(fileName);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    Unplayable(path, "cannot read");
    return;
  }
  const QByteArray data = file.readAll();
  if (!OpenDevice()) return;

  const SdlAudioFunctions& sdl = *SdlAudio();
  const std::optional<std::vector<Uint8>> samples = Decode(sdl, data);
  if (!samples) {
    Unplayable(path, "cannot play");
  } else {
    // One sound at a time: what is left of the last one goes before the new one is queued.
    sdl.ClearQueuedAudio(device_);
    sdl.QueueAudio(device_, samples->data(), static_cast<Uint32>(samples->size()));
  }
  closeTimer_.start(QueuedDuration() + idleClose_);
}

void TWavePlayer::Unplayable(const QString& fileName, const char* why) {
  if (!unreadableNamed_) {
    unreadableNamed_ = true;
    const QFileInfo info(fileName);
    std::fprintf(stderr,
                 "brenvik: %s the sound file %s in the folder %s; the alert sounds instead\n", why,
                 qPrintable(info.fileName()), qPrintable(info.absolutePath()));
  }
  alert_();
}

bool TWavePlayer::OpenDevice() {
  if (device_ != 0) return true;
  if (deviceFailed_) return false;
  const SdlAudioFunctions* sdl = SdlAudio();
  if (sdl == nullptr) {
    static bool told = false;
    if (!std::exchange(told, true))
      std::fprintf(stderr, "brenvik: no sound: %s\n", SdlAudioLoadError().c_str());
    deviceFailed_ = true;
    return false;
  }
  // Audio brings up SDL's events, which by default take over SIGINT and SIGTERM and turn them into
  // quit events that nobody here reads: the program would no longer end when asked to (logging
  // out, a shutdown, Ctrl+C in a terminal). The signals stay Qt's and the system's.
  sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
    deviceFailed_ = true;
    return false;
  }
  // No callback: the device plays what is queued. No changes allowed, so the device takes the
  // format the waves were converted to; where the hardware differs, SDL bridges it.
  SDL_AudioSpec wanted{};
  wanted.freq = kFrequency;
  wanted.format = kFormat;
  wanted.channels = kChannels;
  wanted.samples = kDeviceSamples;
  const SDL_AudioDeviceID device = sdl->OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    sdl->QuitSubSystem(SDL_INIT_AUDIO);
    deviceFailed_ = true;
    return false;
  }
  sdl->PauseAudioDevice(device, 0);  // opened paused
  device_ = device;
  return true;
}

void TWavePlayer::CloseDevice() {
  closeTimer_.stop();
  if (device_ == 0) return;
  const SdlAudioFunctions& sdl = *SdlAudio();
  sdl.CloseAudioDevice(device_);  // drops what is still queued
  sdl.QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
}

void TWavePlayer::CloseWhenSilent() {
  // The device may lag behind the estimate by its buffer; look again after the idle time.
  if (device_ != 0 && SdlAudio()->GetQueuedAudioSize(device_) > 0) {
    closeTimer_.start(idleClose_);
    return;
  }
  CloseDevice();
}

std::chrono::milliseconds TWavePlayer::QueuedDuration() const {
  if (device_ == 0) return {};
  return std::chrono::milliseconds(static_cast<long long>(SdlAudio()->GetQueuedAudioSize(device_)) *
                                   1000 / kBytesPerSecond);
}
