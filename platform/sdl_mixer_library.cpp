/*
 * Fills a table of SDL and SDL_mixer functions from one run-time handle. Loading either yields the
 * whole table or leaves it empty with a reason in the error text. Both public functions share that
 * one outcome, held in a function-local static, so their order does not matter.
 */
#include "platform/sdl_mixer_library.h"

#include <dlfcn.h>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

struct Loaded {
  std::optional<SdlMixerFunctions> functions;
  std::string error;
};

// Resolves name into slot through the library's handle, which also reaches SDL, its dependency.
template <typename Function>
bool Resolve(void* handle, const char* name, Function& slot, std::string& error) {
  slot = reinterpret_cast<Function>(dlsym(handle, name));
  if (slot == nullptr && error.empty())
    error = std::string("no ") + name + " in " + BRENVIK_SDL_MIXER_LIBRARY;
  return slot != nullptr;
}

Loaded Load() {
  Loaded loaded;
  // RTLD_NOW makes unresolved functions fail here rather than at their first call; RTLD_LOCAL
  // keeps the symbols out of later libraries' lookups.
  void* handle = dlopen(BRENVIK_SDL_MIXER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    loaded.error = reason != nullptr ? reason : BRENVIK_SDL_MIXER_LIBRARY;
    return loaded;
  }
  SdlMixerFunctions f{};
  std::string& e = loaded.error;
  const bool resolved[] = {
      Resolve(handle, "SDL_SetHint", f.SetHint, e),
      Resolve(handle, "SDL_InitSubSystem", f.InitSubSystem, e),
      Resolve(handle, "SDL_QuitSubSystem", f.QuitSubSystem, e),
      Resolve(handle, "SDL_RWFromConstMem", f.RWFromConstMem, e),
      Resolve(handle, "Mix_OpenAudio", f.OpenAudio, e),
      Resolve(handle, "Mix_CloseAudio", f.CloseAudio, e),
      Resolve(handle, "Mix_QuerySpec", f.QuerySpec, e),
      Resolve(handle, "Mix_AllocateChannels", f.AllocateChannels, e),
      Resolve(handle, "Mix_LoadWAV_RW", f.LoadWAV_RW, e),
      Resolve(handle, "Mix_FreeChunk", f.FreeChunk, e),
      Resolve(handle, "Mix_PlayChannelTimed", f.PlayChannelTimed, e),
      Resolve(handle, "Mix_HaltChannel", f.HaltChannel, e),
      Resolve(handle, "Mix_Playing", f.Playing, e),
  };
  // One missing function leaves the optional empty, so a caller never gets a table with a null
  // slot.
  if (std::all_of(std::begin(resolved), std::end(resolved), [](bool ok) { return ok; }))
    loaded.functions = f;
  return loaded;
}

const Loaded& Library() {
  static const Loaded loaded = Load();
  return loaded;
}

}  // namespace

const SdlMixerFunctions* SdlMixer() {
  const Loaded& loaded = Library();
  // Points into the static result, so each call gives the same address.
  return loaded.functions ? &*loaded.functions : nullptr;
}

// Empty after a full load; calling this first triggers the load itself.
const std::string& SdlMixerLoadError() {
  return Library().error;
}
