// The seven sound effects, synthesised: percussive knocks for moves and captures, chimes and
// chords for check, mate and draw, a click for the interface and a rising arpeggio for a new game.
//
// Contract:
// - Every sound is mono at kSoundRate samples per second, 16-bit, and deterministic.
// - Each starts and ends at silence through short fades (no click at either end). The knocks
//   peak at -6 dBFS; the tonal sounds, whose energy lasts longer, peak lower (-9 dBFS, the
//   interface click -11 dBFS) so that all of them sound about equally loud.
// - kSounds lists them under the file names the program plays ("<name>.wav").
#pragma once

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kSoundRate = 44100;

enum class SoundKind { Place, Capture, Check, Mate, Draw, Bip, Abre };

struct SoundName {
  SoundKind kind;
  const char* name;
};

inline constexpr std::array<SoundName, 7> kSounds{{{SoundKind::Place, "Place"},
                                                   {SoundKind::Capture, "Capture"},
                                                   {SoundKind::Check, "Check"},
                                                   {SoundKind::Mate, "Mate"},
                                                   {SoundKind::Draw, "Draw"},
                                                   {SoundKind::Bip, "bip"},
                                                   {SoundKind::Abre, "abre"}}};

std::vector<std::int16_t> SynthesiseSound(SoundKind kind);
