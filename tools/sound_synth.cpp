#include "tools/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

using Buffer = std::vector<double>;

constexpr double kTwoPi = 2 * std::numbers::pi;

int At(double seconds) {
  return int(std::lround(seconds * kSoundRate));
}

// A fixed-seed xorshift generator: the same noise every run.
class Noise {
 public:
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return double(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_ = 0x2545f491;
};

// One partial of a tone: frequency ratio to the fundamental, amplitude, and how much faster
// than the fundamental it dies away.
struct Partial {
  double ratio;
  double amplitude;
  double decayFactor = 1;
};

// A note whose partials rise over attack seconds and then decay exponentially with time
// constant decay (each partial by its own factor).
void AddNote(Buffer& out, double start, double frequency, double gain, double attack, double decay,
             std::initializer_list<Partial> partials) {
  for (int i = At(start); i < int(out.size()); ++i) {
    const double t = double(i) / kSoundRate - start;
    const double rise = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
    double sum = 0;
    for (const Partial& p : partials) {
      sum += p.amplitude * std::exp(-t * p.decayFactor / decay) *
             std::sin(kTwoPi * frequency * p.ratio * t);
    }
    out[i] += gain * rise * sum;
  }
}

// A resonant body mode: a band-pass filter at frequency with quality q, weighted.
struct Mode {
  double frequency;
  double q;
  double weight;
};

// A knock: a short burst of noise that rings the given modes of a wooden body, plus a low thump.
void AddKnock(Buffer& out, double start, double gain, double burst, double thump,
              std::initializer_list<Mode> modes, Noise& noise) {
  const int first = At(start);
  const int burstLength = std::max(1, At(burst));
  Buffer excitation(out.size() - first, 0.0);
  for (int i = 0; i < burstLength && i < int(excitation.size()); ++i) {
    excitation[i] = noise.Next() * (0.5 - 0.5 * std::cos(kTwoPi * i / burstLength));
  }
  for (const Mode& mode : modes) {
    // A constant-peak band-pass biquad.
    const double w0 = kTwoPi * mode.frequency / kSoundRate;
    const double alpha = std::sin(w0) / (2 * mode.q);
    const double a0 = 1 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0;
    const double a1 = -2 * std::cos(w0) / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < excitation.size(); ++i) {
      const double x = excitation[i];
      const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = x;
      y2 = y1;
      y1 = y;
      out[first + i] += gain * mode.weight * mode.q * y;
    }
  }
  if (thump > 0) AddNote(out, start, 150, gain * thump, 0.001, 0.012, {{1, 1}});
}

// Fades in and out with raised-cosine ramps, so the first and last samples are silent.
void Fade(Buffer& out, double fadeIn, double fadeOut) {
  const int in = std::max(2, At(fadeIn));
  const int outLength = std::max(2, At(fadeOut));
  const int n = int(out.size());
  for (int i = 0; i < in && i < n; ++i) {
    out[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / in);
  }
  for (int i = 0; i < outLength && i < n; ++i) {
    out[n - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / outLength);
  }
}

// Peak levels in dBFS.
constexpr double kKnockPeak = -6;
constexpr double kTonePeak = -9;
constexpr double kClickPeak = -11;

// Fades, then scales to the peak level. A drive above zero first rounds off the highest peaks
// (a gentle tanh curve), so that a knock's few sharp samples do not set its whole level.
std::vector<std::int16_t> Finish(Buffer out, double peakDb, double fadeIn, double fadeOut,
                                 double drive = 0) {
  Fade(out, fadeIn, fadeOut);
  double peak = 0;
  for (const double x : out) peak = std::max(peak, std::abs(x));
  if (drive > 0 && peak > 0) {
    for (double& x : out) x = std::tanh(drive * x / peak);
    peak = std::tanh(drive);
  }
  const double scale = peak > 0 ? std::pow(10.0, peakDb / 20) * 32767 / peak : 0;
  std::vector<std::int16_t> samples(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    samples[i] = std::int16_t(std::lround(out[i] * scale));
  }
  return samples;
}

// A soft, round timbre for chords, and a brighter bell-like one for chimes.
constexpr std::initializer_list<Partial> kMellow = {{1, 1}, {2, 0.28, 1.6}, {3, 0.08, 2.2}};
constexpr std::initializer_list<Partial> kBell = {
    {1, 1}, {2, 0.35, 1.8}, {3, 0.12, 2.6}, {4.2, 0.06, 3.5}};

// Frequencies of the notes used, in hertz.
constexpr double kC4 = 261.63, kG4 = 392.00, kC5 = 523.25, kEb5 = 622.25, kE5 = 659.26,
                 kG5 = 783.99, kC6 = 1046.50, kE6 = 1318.51;

std::vector<std::int16_t> Place() {
  Noise noise;
  Buffer out(At(0.080), 0.0);
  AddKnock(out, 0, 1.0, 0.003, 0.5, {{380, 12, 1.0}, {1060, 14, 0.7}, {2250, 16, 0.3}}, noise);
  return Finish(out, kKnockPeak, 0.0008, 0.010, 1.5);
}

std::vector<std::int16_t> Capture() {
  Noise noise;
  Buffer out(At(0.150), 0.0);
  // A sharp strike, then the taken piece set down lightly.
  AddKnock(out, 0, 1.0, 0.002, 0.4, {{820, 14, 1.0}, {1980, 16, 0.75}, {3400, 18, 0.4}}, noise);
  AddKnock(out, 0.062, 0.6, 0.003, 0.3, {{520, 12, 1.0}, {1400, 14, 0.6}}, noise);
  return Finish(out, kKnockPeak, 0.0008, 0.015, 1.5);
}

std::vector<std::int16_t> Check() {
  Buffer out(At(0.250), 0.0);
  AddNote(out, 0, kC6, 1.0, 0.003, 0.085, kBell);
  AddNote(out, 0.105, kE6, 1.0, 0.003, 0.080, kBell);
  return Finish(out, kTonePeak, 0.001, 0.030);
}

std::vector<std::int16_t> Mate() {
  Buffer out(At(0.700), 0.0);
  // A minor chord falling from its top note to the low root, each note left ringing.
  const double notes[] = {kG5, kEb5, kC5, kC4};
  for (int i = 0; i < 4; ++i) {
    AddNote(out, 0.075 * i, notes[i], i == 3 ? 1.2 : 1.0, 0.006, 0.30, kMellow);
  }
  return Finish(out, kTonePeak, 0.001, 0.090);
}

std::vector<std::int16_t> Draw() {
  Buffer out(At(0.500), 0.0);
  // An open fifth with its octave: neither major nor minor.
  for (const double note : {kC4, kG4, kC5}) AddNote(out, 0, note, 1.0, 0.025, 0.22, kMellow);
  return Finish(out, kTonePeak, 0.002, 0.080);
}

std::vector<std::int16_t> Bip() {
  Buffer out(At(0.040), 0.0);
  AddNote(out, 0, 1760, 1.0, 0.002, 0.010, {{1, 1}, {2, 0.15, 1.5}});
  return Finish(out, kClickPeak, 0.001, 0.006);
}

std::vector<std::int16_t> Abre() {
  Buffer out(At(0.300), 0.0);
  const double notes[] = {kC5, kE5, kG5, kC6};
  for (int i = 0; i < 4; ++i) AddNote(out, 0.050 * i, notes[i], 1.0, 0.004, 0.075, kBell);
  return Finish(out, kTonePeak, 0.001, 0.030);
}

}  // namespace

std::vector<std::int16_t> SynthesiseSound(SoundKind kind) {
  switch (kind) {
    case SoundKind::Place:
      return Place();
    case SoundKind::Capture:
      return Capture();
    case SoundKind::Check:
      return Check();
    case SoundKind::Mate:
      return Mate();
    case SoundKind::Draw:
      return Draw();
    case SoundKind::Bip:
      return Bip();
    case SoundKind::Abre:
      return Abre();
  }
  return {};
}
