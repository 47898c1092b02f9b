#pragma once
#include <SDL_mixer.h>

namespace eng {

// The SDL_mixer functions the SDL backend calls, looked up when the first one opens rather than
// linked: the library brings some twenty codec libraries along, and loading them at start-up
// would cost every run, headless ones included, about 5 ms before main.
struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_QuerySpec) QuerySpec;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_QuickLoad_RAW) QuickLoadRaw;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_Pause) Pause;
  decltype(&Mix_Resume) Resume;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_Volume) Volume;

  // Loaded once for the process. Throws std::runtime_error with SDL's message when the library
  // or one of its functions is missing.
  static const MixerLibrary& Get();
};

}  // namespace eng
