/*
 * Opens the SDL library at run time and looks up its audio functions by name, so callers reach SDL
 * through a table of pointers. Both public functions read one static result: whichever is called
 * first does the loading, and the other sees what it left. The table is handed out only when
 * complete.
 */
#include "platform/sdl_audio_library.h"

#include <dlfcn.h>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

struct Loaded {
  std::optional<SdlAudioFunctions> functions;
  std::string error;
};

// Resolves name into slot through the library's handle.
template <typename Function>
bool Resolve(void* handle, const char* name, Function& slot, std::string& error) {
  slot = reinterpret_cast<Function>(dlsym(handle, name));
  // Keeps the first failure: with SDL_QueueAudio and SDL_ClearQueuedAudio both missing, the error
  // names SDL_QueueAudio.
  if (slot == nullptr && error.empty())
    error = std::string("no ") + name + " in " + BRENVIK_SDL_LIBRARY;
  return slot != nullptr;
}

Loaded Load() {
  Loaded loaded;
  void* handle = dlopen(BRENVIK_SDL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // dlerror may return null, which a std::string cannot be built from.
    const char* reason = dlerror();
    loaded.error = reason != nullptr ? reason : BRENVIK_SDL_LIBRARY;
    return loaded;
  }
  SdlAudioFunctions f{};
  std::string& e = loaded.error;
  // The braces evaluate in order and without short-circuit, so the first missing name is the one
  // reported.
  const bool resolved[] = {
      Resolve(handle, "SDL_SetHint", f.SetHint, e),
      Resolve(handle, "SDL_InitSubSystem", f.InitSubSystem, e),
      Resolve(handle, "SDL_QuitSubSystem", f.QuitSubSystem, e),
      Resolve(handle, "SDL_RWFromConstMem", f.RWFromConstMem, e),
      Resolve(handle, "SDL_LoadWAV_RW", f.LoadWAV_RW, e),
      Resolve(handle, "SDL_FreeWAV", f.FreeWAV, e),
      Resolve(handle, "SDL_BuildAudioCVT", f.BuildAudioCVT, e),
      Resolve(handle, "SDL_ConvertAudio", f.ConvertAudio, e),
      Resolve(handle, "SDL_OpenAudioDevice", f.OpenAudioDevice, e),
      Resolve(handle, "SDL_CloseAudioDevice", f.CloseAudioDevice, e),
      Resolve(handle, "SDL_PauseAudioDevice", f.PauseAudioDevice, e),
      Resolve(handle, "SDL_QueueAudio", f.QueueAudio, e),
      Resolve(handle, "SDL_ClearQueuedAudio", f.ClearQueuedAudio, e),
      Resolve(handle, "SDL_GetQueuedAudioSize", f.GetQueuedAudioSize, e),
  };
  if (std::all_of(std::begin(resolved), std::end(resolved), [](bool ok) { return ok; }))
    loaded.functions = f;
  return loaded;
}

const Loaded& Library() {
  // A failed load is kept too, so later calls do not retry.
  static const Loaded loaded = Load();
  return loaded;
}

}  // namespace

const SdlAudioFunctions* SdlAudio() {
  const Loaded& loaded = Library();
  return loaded.functions ? &*loaded.functions : nullptr;
}

const std::string& SdlAudioLoadError() {
  return Library().error;
}
