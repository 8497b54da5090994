#include "platform/sound.h"

#include <cstdio>
#include <utility>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "platform/sdl_mixer_library.h"

namespace {
constexpr int kChannel = 0;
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
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    Unplayable(fileName, "cannot read");
    return;
  }
  const QByteArray data = file.readAll();
  if (!OpenDevice()) return;

  const SdlMixerFunctions& mix = *SdlMixer();
  Mix_Chunk* chunk =
      mix.LoadWAV_RW(mix.RWFromConstMem(data.constData(), static_cast<int>(data.size())), 1);
  if (chunk == nullptr) {
    Unplayable(fileName, "cannot play");
  } else {
    // Freeing the chunk halts the channel that plays it: the new sound cuts the old one off.
    if (chunk_ != nullptr) mix.FreeChunk(chunk_);
    chunk_ = chunk;
    mix.PlayChannelTimed(kChannel, chunk_, 0, -1);
  }
  closeTimer_.start(ChunkDuration() + idleClose_);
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
  if (deviceOpen_) return true;
  if (deviceFailed_) return false;
  const SdlMixerFunctions* mix = SdlMixer();
  if (mix == nullptr) {
    static bool told = false;
    if (!std::exchange(told, true))
      std::fprintf(stderr, "brenvik: no sound: %s\n", SdlMixerLoadError().c_str());
    deviceFailed_ = true;
    return false;
  }
  // Audio brings up SDL's events, which by default take over SIGINT and SIGTERM and turn them into
  // quit events that nobody here reads: the program would no longer end when asked to (logging
  // out, a shutdown, Ctrl+C in a terminal). The signals stay Qt's and the system's.
  mix->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (mix->InitSubSystem(SDL_INIT_AUDIO) != 0) {
    deviceFailed_ = true;
    return false;
  }
  if (mix->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    mix->QuitSubSystem(SDL_INIT_AUDIO);
    deviceFailed_ = true;
    return false;
  }
  mix->AllocateChannels(1);
  deviceOpen_ = true;
  return true;
}

void TWavePlayer::CloseDevice() {
  closeTimer_.stop();
  if (!deviceOpen_) return;
  const SdlMixerFunctions& mix = *SdlMixer();
  mix.HaltChannel(-1);
  if (chunk_ != nullptr) mix.FreeChunk(chunk_);
  chunk_ = nullptr;
  mix.CloseAudio();
  mix.QuitSubSystem(SDL_INIT_AUDIO);
  deviceOpen_ = false;
}

void TWavePlayer::CloseWhenSilent() {
  // The device may lag behind the estimate by its buffer; look again after the idle time.
  if (deviceOpen_ && SdlMixer()->Playing(kChannel) != 0) {
    closeTimer_.start(idleClose_);
    return;
  }
  CloseDevice();
}

std::chrono::milliseconds TWavePlayer::ChunkDuration() const {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  if (chunk_ == nullptr || SdlMixer()->QuerySpec(&frequency, &format, &channels) == 0) return {};
  const long long bytesPerSecond =
      static_cast<long long>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  if (bytesPerSecond <= 0) return {};
  return std::chrono::milliseconds(static_cast<long long>(chunk_->alen) * 1000 / bytesPerSecond);
}
