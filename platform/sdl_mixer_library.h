// SDL2_mixer, loaded when the first sound needs it rather than by the dynamic loader at start:
// the library and what it links (SDL itself, its decoders and sound servers, some sixty shared
// objects) are not needed to show the window.
//
// Contract:
// - SdlMixer() loads the library on its first call and returns its functions, or nullptr when it
//   cannot be loaded (the reason is in SdlMixerLoadError()). It tries once per process; the
//   library stays loaded until the process ends. Call it from one thread (the user-interface
//   thread).
// - Only the functions the wave player uses are resolved; each has the signature of its
//   declaration in SDL.h / SDL_mixer.h.
#pragma once

#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

struct SdlMixerFunctions {
  decltype(&::SDL_SetHint) SetHint;
  decltype(&::SDL_InitSubSystem) InitSubSystem;
  decltype(&::SDL_QuitSubSystem) QuitSubSystem;
  decltype(&::SDL_RWFromConstMem) RWFromConstMem;
  decltype(&::Mix_OpenAudio) OpenAudio;
  decltype(&::Mix_CloseAudio) CloseAudio;
  decltype(&::Mix_QuerySpec) QuerySpec;
  decltype(&::Mix_AllocateChannels) AllocateChannels;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&::Mix_FreeChunk) FreeChunk;
  decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&::Mix_HaltChannel) HaltChannel;
  decltype(&::Mix_Playing) Playing;
};

const SdlMixerFunctions* SdlMixer();
const std::string& SdlMixerLoadError();
