#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace eng {

namespace {

// SDL_mixer 2's run-time name, the same for every 2.x release.
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

MixerLibrary Load() {
  // Never unloaded: chunks and channels may outlive any one owner until the process ends.
  void* handle = SDL_LoadObject(kLibrary);
  if (!handle) throw std::runtime_error(std::string("cannot load ") + kLibrary + ": " + SDL_GetError());
  auto find = [handle](auto& slot, const char* name) {
    void* f = SDL_LoadFunction(handle, name);
    if (!f) throw std::runtime_error(std::string(kLibrary) + " has no " + name);
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(f);
  };
  MixerLibrary lib{};
  find(lib.OpenAudio, "Mix_OpenAudio");
  find(lib.CloseAudio, "Mix_CloseAudio");
  find(lib.QuerySpec, "Mix_QuerySpec");
  find(lib.AllocateChannels, "Mix_AllocateChannels");
  find(lib.QuickLoadRaw, "Mix_QuickLoad_RAW");
  find(lib.FreeChunk, "Mix_FreeChunk");
  find(lib.PlayChannelTimed, "Mix_PlayChannelTimed");
  find(lib.HaltChannel, "Mix_HaltChannel");
  find(lib.Pause, "Mix_Pause");
  find(lib.Resume, "Mix_Resume");
  find(lib.Playing, "Mix_Playing");
  find(lib.Volume, "Mix_Volume");
  return lib;
}

}  // namespace

const MixerLibrary& MixerLibrary::Get() {
  // A failed load throws out of the initialiser, so the next call tries again.
  static const MixerLibrary lib = Load();
  return lib;
}

}  // namespace eng
