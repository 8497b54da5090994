// Writes 16-bit PCM mono WAV files by hand (RIFF header, "fmt " and "data" chunks, little-endian).
//
// Contract:
// - EncodeWav returns the whole file: a 44-byte header followed by the samples, two bytes each.
// - WriteWav writes that to path and reports whether every byte was written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

bool WriteWav(const std::vector<std::int16_t>& samples, int sampleRate, const std::string& path);
