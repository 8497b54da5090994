// SDL2's audio functions, loaded when the first sound needs them rather than by the dynamic loader
// at start: SDL and what it links (its sound servers among them) are not needed to show the
// window. Only SDL's core is used; the wave player decodes and converts with it itself, so none of
// the codec libraries a mixing library would bring in are mapped.
//
// Contract:
// - SdlAudio() loads the library on its first call and returns its functions, or nullptr when it
//   cannot be loaded (the reason is in SdlAudioLoadError()). It tries once per process; the
//   library stays loaded until the process ends. Call it from one thread (the user-interface
//   thread).
// - Only the functions the wave player uses are resolved; each has the signature of its
//   declaration in SDL.h.
#pragma once

#include <string>

#include <SDL.h>

struct SdlAudioFunctions {
  decltype(&::SDL_SetHint) SetHint;
  decltype(&::SDL_InitSubSystem) InitSubSystem;
  decltype(&::SDL_QuitSubSystem) QuitSubSystem;
  decltype(&::SDL_RWFromConstMem) RWFromConstMem;
  decltype(&::SDL_LoadWAV_RW) LoadWAV_RW;
  decltype(&::SDL_FreeWAV) FreeWAV;
  decltype(&::SDL_BuildAudioCVT) BuildAudioCVT;
  decltype(&::SDL_ConvertAudio) ConvertAudio;
  decltype(&::SDL_OpenAudioDevice) OpenAudioDevice;
  decltype(&::SDL_CloseAudioDevice) CloseAudioDevice;
  decltype(&::SDL_PauseAudioDevice) PauseAudioDevice;
  decltype(&::SDL_QueueAudio) QueueAudio;
  decltype(&::SDL_ClearQueuedAudio) ClearQueuedAudio;
  decltype(&::SDL_GetQueuedAudioSize) GetQueuedAudioSize;
};

const SdlAudioFunctions* SdlAudio();
const std::string& SdlAudioLoadError();
