#include "engine/audio/SdlMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/audio/MixerLibrary.h"

namespace eng {
namespace {

// Set as the constructor's last step, because a constructor that throws gets no destructor call to
// clear it.
bool g_open = false;

// Small buffers keep latency low and make Mix_CloseAudio wait less.
constexpr int kDeviceBufferFrames = 512;

std::runtime_error SdlError(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

// A quick-loaded chunk does not own its samples, so this leaves the buffer to its vector.
void SdlMixer::FreeChunk::operator()(Mix_Chunk* chunk) const { MixerLibrary::Get().FreeChunk(chunk); }

SdlMixer::SdlMixer() : mix_(MixerLibrary::Get()) {
  if (g_open) throw std::logic_error("an SDL mixer is already open");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw SdlError("cannot start SDL audio");
  if (mix_.OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kDeviceBufferFrames) != 0) {
    // The message is taken before the subsystem shuts down, which could replace SDL's error text.
    std::runtime_error error = SdlError("cannot open the audio device");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw error;
  }
  // The device may differ from what was asked for; ChunkFor converts to the values read here.
  mix_.QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
  // SDL_mixer marks a paused channel with the tick count of the pause, so a
  // pause within the first millisecond of SDL's clock would not stick.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  g_open = true;
}

SdlMixer::~SdlMixer() {
  // Channels stop before the chunks they read are freed, and the chunks go while the mixer is
  // still open.
  mix_.HaltChannel(-1);
  chunks_.clear();
  mix_.CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

Mixer::Channel SdlMixer::AllocateChannel() {
  Channel ch = clock_.AllocateChannel();
  // An argument of -1 only asks for the count. SDL_mixer's channels are grown, never shrunk:
  // channel 8 with 8 present makes 9.
  if (ch >= mix_.AllocateChannels(-1)) mix_.AllocateChannels(ch + 1);
  // A reused number may still have its former owner's volume in SDL_mixer.
  ApplyGain(ch);
  return ch;
}

void SdlMixer::ReleaseChannel(Channel ch) {
  clock_.ReleaseChannel(ch);
  mix_.HaltChannel(ch);
}

void SdlMixer::Play(Channel ch, std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
  // Converting first means a failed conversion leaves the channel's state alone. A null clip is
  // left for the clock to reject.
  Mix_Chunk* chunk = clip ? ChunkFor(clip) : nullptr;
  clock_.Play(ch, std::move(clip), loop, volume);
  ApplyGain(ch);
  // On a busy channel SDL_mixer halts the old chunk and clears the pause.
  if (mix_.PlayChannelTimed(ch, chunk, loop ? -1 : 0, -1) == -1) {
    // Without this the clock would count through a clip that never started.
    clock_.Stop(ch);
    throw SdlError("cannot play on audio channel " + std::to_string(ch));
  }
}

void SdlMixer::Stop(Channel ch) {
  clock_.Stop(ch);
  mix_.HaltChannel(ch);
}

void SdlMixer::Pause(Channel ch) {
  clock_.Pause(ch);
  if (clock_.IsPaused(ch)) mix_.Pause(ch);
}

void SdlMixer::Resume(Channel ch) {
  clock_.Resume(ch);
  if (clock_.IsPlaying(ch)) mix_.Resume(ch);
}

void SdlMixer::SetVolume(Channel ch, float volume) {
  clock_.SetVolume(ch, volume);
  ApplyGain(ch);
}

void SdlMixer::SetMuted(Channel ch, bool muted) {
  clock_.SetMuted(ch, muted);
  ApplyGain(ch);
}

void SdlMixer::Advance(float dt) {
  clock_.Advance(dt);
  // Game time is the authority: a clip the clock has ended is cut off even if the device,
  // running on its own clock, has a little of it left.
  for (Channel ch = 0; ch < clock_.ChannelCount(); ++ch)
    if (clock_.IsAllocated(ch) && !clock_.IsPlaying(ch) && !clock_.IsPaused(ch) && mix_.Playing(ch))
      mix_.HaltChannel(ch);
}

void SdlMixer::ApplyGain(Channel ch) {
  // Gain from 0 to 1 maps to SDL_mixer's 0 to 128, so 0.5 gives 64.
  mix_.Volume(ch, static_cast<int>(std::lround(clock_.Gain(ch) * MIX_MAX_VOLUME)));
}

Mix_Chunk* SdlMixer::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk.get();

  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()), AudioClip::kSampleRate,
                        deviceFormat_, static_cast<Uint8>(deviceChannels_), deviceRate_) < 0)
    throw SdlError("cannot convert audio clip '" + clip->Name() + "'");
  Converted converted{.clip = clip, .pcm = {}, .chunk = nullptr};
  // One copy of the sound either way: a clip already in the device's format plays from its own
  // samples; any other is converted from a render it does not keep.
  Uint8* pcm = nullptr;
  size_t bytes = 0;
  if (!cvt.needed) {
    const std::vector<int16_t>& samples = clip->Samples();
    // SDL_mixer only reads a chunk's samples; its signature just lacks the const.
    pcm = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data()));
    bytes = samples.size() * sizeof(int16_t);
  } else {
    const std::vector<int16_t> samples = clip->RenderCopy();
    bytes = samples.size() * sizeof(int16_t);
    converted.pcm.resize(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(converted.pcm.data(), samples.data(), bytes);
    cvt.buf = converted.pcm.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) throw SdlError("cannot convert audio clip '" + clip->Name() + "'");
    converted.pcm.resize(static_cast<size_t>(cvt.len_cvt));
    converted.pcm.shrink_to_fit();
    pcm = converted.pcm.data();
    bytes = converted.pcm.size();
  }
  converted.chunk.reset(mix_.QuickLoadRaw(pcm, static_cast<Uint32>(bytes)));
  if (!converted.chunk) throw SdlError("cannot load audio clip '" + clip->Name() + "'");
  return chunks_.emplace(clip.get(), std::move(converted)).first->second.chunk.get();
}

}  // namespace eng
