/*
 * Builds the complete WAV image in memory, then writes it to disk in one call. The sizes in the
 * header come from the sample count before any sample is appended, so nothing is patched
 * afterwards.
 */
#include "tools/wav_file.h"

#include <fstream>

namespace {

// The array reference accepts only four-character literals; their closing zero is not written.
void Put(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

// Lowest byte first: 44100 (0xAC44) in four bytes is 44 AC 00 00.
void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
  constexpr int kChannels = 1;
  constexpr int kBytesPerSample = 2;
  const auto dataBytes = std::uint32_t(samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  Put(out, "RIFF");
  // Counts what follows this field: 100 samples give 200 data bytes, 236 here and a file of 244.
  PutLittle(out, 36 + dataBytes, 4);
  Put(out, "WAVE");
  Put(out, "fmt ");
  PutLittle(out, 16, 4);  // size of the format chunk
  PutLittle(out, 1, 2);   // PCM
  PutLittle(out, kChannels, 2);
  PutLittle(out, std::uint32_t(sampleRate), 4);
  PutLittle(out, std::uint32_t(sampleRate * kChannels * kBytesPerSample), 4);  // bytes per second
  PutLittle(out, kChannels * kBytesPerSample, 2);                              // block align
  PutLittle(out, 8 * kBytesPerSample, 2);                                      // bits per sample
  Put(out, "data");
  PutLittle(out, dataBytes, 4);
  for (const std::int16_t sample : samples) PutLittle(out, std::uint16_t(sample), 2);
  return out;
}

bool WriteWav(const std::vector<std::int16_t>& samples, int sampleRate, const std::string& path) {
  const std::vector<std::uint8_t> bytes = EncodeWav(samples, sampleRate);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Flushing first brings out errors still hidden by buffering; a failed open also ends up as
  // false here.
  return bool(file.flush());
}
