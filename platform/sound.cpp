#include "platform/sound.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>

#include <SDL.h>
#include <SDL_mixer.h>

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
    alert_();
    return;
  }
  const QByteArray data = file.readAll();
  if (!OpenDevice()) return;

  Mix_Chunk* chunk =
      Mix_LoadWAV_RW(SDL_RWFromConstMem(data.constData(), static_cast<int>(data.size())), 1);
  if (chunk == nullptr) {
    alert_();
  } else {
    // Freeing the chunk halts the channel that plays it: the new sound cuts the old one off.
    if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
    chunk_ = chunk;
    Mix_PlayChannel(kChannel, chunk_, 0);
  }
  closeTimer_.start(ChunkDuration() + idleClose_);
}

bool TWavePlayer::OpenDevice() {
  if (deviceOpen_) return true;
  if (deviceFailed_) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    deviceFailed_ = true;
    return false;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceFailed_ = true;
    return false;
  }
  Mix_AllocateChannels(1);
  deviceOpen_ = true;
  return true;
}

void TWavePlayer::CloseDevice() {
  closeTimer_.stop();
  if (!deviceOpen_) return;
  Mix_HaltChannel(-1);
  if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  deviceOpen_ = false;
}

void TWavePlayer::CloseWhenSilent() {
  // The device may lag behind the estimate by its buffer; look again after the idle time.
  if (deviceOpen_ && Mix_Playing(kChannel) != 0) {
    closeTimer_.start(idleClose_);
    return;
  }
  CloseDevice();
}

std::chrono::milliseconds TWavePlayer::ChunkDuration() const {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  if (chunk_ == nullptr || Mix_QuerySpec(&frequency, &format, &channels) == 0) return {};
  const long long bytesPerSecond =
      static_cast<long long>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  if (bytesPerSecond <= 0) return {};
  return std::chrono::milliseconds(static_cast<long long>(chunk_->alen) * 1000 / bytesPerSecond);
}
