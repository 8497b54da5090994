// The wave player on SDL's real audio path: the disk driver stands in for a sound card and
// writes what it would play to a file, the missing or broken file gives the alert, and a driver
// that cannot open keeps the player silent.
#include <dlfcn.h>
#include <signal.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/sound.h"

using namespace std::chrono_literals;

namespace {

// A mono 16-bit PCM wave file of a 440 Hz tone.
QByteArray ToneWave(int milliseconds) {
  constexpr int kRate = 22050;
  const int samples = kRate * milliseconds / 1000;
  QByteArray wave;
  QDataStream out(&wave, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out.writeRawData("RIFF", 4);
  out << quint32(36 + 2 * samples);
  out.writeRawData("WAVEfmt ", 8);
  out << quint32(16) << quint16(1) << quint16(1) << quint32(kRate) << quint32(2 * kRate)
      << quint16(2) << quint16(16);
  out.writeRawData("data", 4);
  out << quint32(2 * samples);
  for (int i = 0; i < samples; ++i) out << qint16(12000 * std::sin(2 * M_PI * 440 * i / kRate));
  return wave;
}

bool HasSound(const QString& rawFile) {
  QFile file(rawFile);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray raw = file.readAll();
  for (char byte : raw)
    if (byte != 0) return true;
  return false;
}

// How far into the device's output, in seconds, the last sample that is not silent lies (the
// device plays 44.1 kHz 16-bit stereo).
double SoundEnd(const QString& rawFile) {
  QFile file(rawFile);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray raw = file.readAll();
  const auto last = std::find_if(raw.crbegin(), raw.crend(), [](char byte) { return byte != 0; });
  return static_cast<double>(raw.crend() - last) / (44100 * 2 * 2);
}

bool SdlLoaded() {
  void* handle = dlopen(BRENVIK_SDL_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);  // drops only the reference RTLD_NOLOAD took
  return handle != nullptr;
}

// The lines of a capture that the game wrote (SDL's disk driver announces its file, too).
std::string OurLines(const std::string& captured) {
  std::string ours;
  std::size_t start = 0;
  while (start < captured.size()) {
    const std::size_t end = std::min(captured.find('\n', start), captured.size() - 1) + 1;
    if (captured.compare(start, 8, "brenvik:") == 0) ours += captured.substr(start, end - start);
    start = end;
  }
  return ours;
}

// A working folder holding "tone.wav" and "broken.wav", with the audio driver of the test.
class WavePlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    previous_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    Write("tone.wav", ToneWave(150));
    Write("broken.wav", QByteArray("RIFF but not a wave at all"));
  }
  void TearDown() override {
    QDir::setCurrent(previous_);
    qunsetenv("SDL_AUDIODRIVER");
    qunsetenv("SDL_DISKAUDIOFILE");
  }
  void Write(const QString& name, const QByteArray& bytes) {
    QFile file(dir_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  void UseDiskDriver() {
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", dir_.filePath("device.raw").toLocal8Bit());
  }

  QTemporaryDir dir_;
  QString previous_;
  int alerts_ = 0;
  TWavePlayer::Alert alert_ = [this] { ++alerts_; };
};

}  // namespace

TEST_F(WavePlayerTest, PlaysByBareNameThroughTheDeviceAndClosesItWhenSilent) {
  UseDiskDriver();
  TWavePlayer player(50ms, alert_);
  EXPECT_FALSE(player.DeviceOpen()) << "the device waits for the first sound";
  player.Play("tone.wav");
  EXPECT_TRUE(player.DeviceOpen());
  EXPECT_TRUE(QTest::qWaitFor([&] { return HasSound(dir_.filePath("device.raw")); }, 30000))
      << "no non-silent sample reached the device";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !player.DeviceOpen(); }, 30000))
      << "the device stays open after the sound";
  EXPECT_EQ(alerts_, 0);

  player.Play("tone.wav");  // opens again
  EXPECT_TRUE(player.DeviceOpen());

  // The sound library leaves the signals alone: SIGTERM and SIGINT still end the program.
  for (int signal : {SIGTERM, SIGINT}) {
    struct sigaction action {};
    ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
  }
}

TEST_F(WavePlayerTest, AFileThatCannotBePlayedGivesTheAlert) {
  UseDiskDriver();
  TWavePlayer player(50ms, alert_);
  player.Play("missing.wav");
  EXPECT_EQ(alerts_, 1);
  EXPECT_FALSE(player.DeviceOpen()) << "a missing file needs no device";
  player.Play("broken.wav");
  EXPECT_EQ(alerts_, 2);
  player.Play("tone.wav");
  EXPECT_EQ(alerts_, 2);
}

TEST_F(WavePlayerTest, NoAudioDeviceMeansSilence) {
  qputenv("SDL_AUDIODRIVER", "no-such-driver");
  TWavePlayer player(50ms, alert_);
  player.Play("tone.wav");
  player.Play("tone.wav");
  EXPECT_FALSE(player.DeviceOpen());
  EXPECT_EQ(alerts_, 0);
  player.Play("missing.wav");  // a missing file is still an alert
  EXPECT_EQ(alerts_, 1);
}

TEST_F(WavePlayerTest, ANewSoundCutsOffTheOneStillPlaying) {
  UseDiskDriver();
  Write("long.wav", ToneWave(4000));
  TWavePlayer player(50ms, alert_);
  player.Play("long.wav");
  player.Play("tone.wav");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !player.DeviceOpen(); }, 30000));
  // Played to its end, the long tone would sound until four seconds into the output.
  const double end = SoundEnd(dir_.filePath("device.raw"));
  EXPECT_GT(end, 0.0);
  EXPECT_LT(end, 1.0) << "the first sound went on after the second was played";
}

TEST_F(WavePlayerTest, LoadsTheSdlLibraryWithTheFirstSoundItPlays) {
  if (SdlLoaded()) GTEST_SKIP() << "an earlier test of this process loaded the library";
  UseDiskDriver();
  TWavePlayer player(50ms, alert_);
  player.Play("missing.wav");
  EXPECT_FALSE(SdlLoaded()) << "a missing file needs no library";
  player.Play("tone.wav");
  EXPECT_TRUE(SdlLoaded());
  EXPECT_TRUE(player.DeviceOpen());
}

TEST_F(WavePlayerTest, NamesTheFirstUnplayableFileAndTheFolderOnce) {
  UseDiskDriver();
  TWavePlayer player(50ms, alert_);
  testing::internal::CaptureStderr();
  player.Play("Place.wav");
  player.Play("Place.wav");
  player.Play("broken.wav");
  player.Play("tone.wav");
  const std::string said = OurLines(testing::internal::GetCapturedStderr());
  EXPECT_EQ(alerts_, 3);
  EXPECT_EQ(said, "brenvik: cannot read the sound file Place.wav in the folder " +
                      QDir(dir_.path()).canonicalPath().toStdString() +
                      "; the alert sounds instead\n");

  TWavePlayer another(50ms, alert_);  // a new player (a new run of the game) names its first
  testing::internal::CaptureStderr();
  another.Play("broken.wav");
  EXPECT_EQ(OurLines(testing::internal::GetCapturedStderr())
                .find("brenvik: cannot play the sound file broken.wav"),
            0u);
}

TEST_F(WavePlayerTest, ReadsItsFilesFromTheFolderItIsGivenWhateverTheWorkingFolder) {
  UseDiskDriver();
  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  QDir::setCurrent(elsewhere.path());  // holds no wave files
  TWavePlayer player(50ms, alert_);
  player.SetFolder(dir_.path());
  testing::internal::CaptureStderr();
  player.Play("tone.wav");
  EXPECT_TRUE(QTest::qWaitFor([&] { return HasSound(dir_.filePath("device.raw")); }, 10000));
  EXPECT_EQ(alerts_, 0);
  player.Play("Place.wav");  // missing: the message names the given folder, not the working one
  EXPECT_EQ(OurLines(testing::internal::GetCapturedStderr()),
            "brenvik: cannot read the sound file Place.wav in the folder " +
                QDir(dir_.path()).absolutePath().toStdString() + "; the alert sounds instead\n");
  EXPECT_EQ(alerts_, 1);
}
