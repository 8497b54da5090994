// brenvik-make-sounds: synthesises the seven sound effects and writes them as
// assets/sounds/<name>.wav under the folder given as the only argument (the repository's root
// when regenerating the committed files). Missing folders are created. See tools/README.md.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/sound_synth.h"
#include "tools/wav_file.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: brenvik-make-sounds <output folder>\n");
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "assets" / "sounds";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (const SoundName& sound : kSounds) {
    const std::string path = (folder / (std::string(sound.name) + ".wav")).string();
    if (!WriteWav(SynthesiseSound(sound.kind), kSoundRate, path)) {
      std::fprintf(stderr, "brenvik-make-sounds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
