#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/NullMixer.h"

struct Mix_Chunk;

namespace eng {

struct MixerLibrary;

// The SDL_mixer backend: one mixer channel per source, grown with Mix_AllocateChannels as sources
// appear. Mute sets the channel volume to 0 rather than halting it, so the clip runs on and keeps
// its place. State and position come from a NullMixer clock fed with game time, so this backend
// answers exactly as the null one does; SDL only makes the sound.
//
// Opens the audio device (SDL_AUDIODRIVER chooses the driver) and closes it on destruction, which
// waits a few buffer lengths: headless runs should use NullMixer instead. Only one may exist at a
// time, since SDL_mixer's channels are process-wide.
class SdlMixer final : public Mixer {
 public:
  // Throws std::runtime_error with SDL's message when SDL_mixer cannot be loaded or the device
  // cannot be opened, and
  // std::logic_error when another SdlMixer is open.
  SdlMixer();
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  Channel AllocateChannel() override;
  void ReleaseChannel(Channel ch) override;
  void Play(Channel ch, std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
  void Stop(Channel ch) override;
  void Pause(Channel ch) override;
  void Resume(Channel ch) override;
  void SetVolume(Channel ch, float volume) override;
  void SetMuted(Channel ch, bool muted) override;
  bool IsPlaying(Channel ch) const override { return clock_.IsPlaying(ch); }
  bool IsPaused(Channel ch) const override { return clock_.IsPaused(ch); }
  float Position(Channel ch) const override { return clock_.Position(ch); }
  float Gain(Channel ch) const override { return clock_.Gain(ch); }
  void Advance(float dt) override;

 private:
  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct Converted {
    // Held so no other clip can reuse the key's address; the chunk points into its samples when
    // they needed no conversion.
    std::shared_ptr<const AudioClip> clip;
    std::vector<unsigned char> pcm;  // converted samples, when they needed it; the chunk points into them
    std::unique_ptr<Mix_Chunk, FreeChunk> chunk;
  };

  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
  void ApplyGain(Channel ch);

  const MixerLibrary& mix_;
  NullMixer clock_;
  std::map<const AudioClip*, Converted> chunks_;
  int deviceRate_ = 0;
  unsigned short deviceFormat_ = 0;
  int deviceChannels_ = 0;
};

}  // namespace eng
