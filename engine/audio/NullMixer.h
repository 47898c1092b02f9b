#pragma once
#include <vector>

#include "engine/audio/Mixer.h"

namespace eng {

// A mixer with no device: it keeps each channel's play state, volume, mute and position by game
// time and never touches the samples, so clips rendered on demand are never rendered. Headless
// runs use it; the SDL backend keeps one as its clock.
class NullMixer final : public Mixer {
 public:
  Channel AllocateChannel() override;
  void ReleaseChannel(Channel ch) override;
  void Play(Channel ch, std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
  void Stop(Channel ch) override;
  void Pause(Channel ch) override;
  void Resume(Channel ch) override;
  void SetVolume(Channel ch, float volume) override;
  void SetMuted(Channel ch, bool muted) override;
  bool IsPlaying(Channel ch) const override;
  bool IsPaused(Channel ch) const override;
  float Position(Channel ch) const override;
  float Gain(Channel ch) const override;
  void Advance(float dt) override;

  // Channel numbers run from 0 to ChannelCount() - 1; released ones stay counted.
  int ChannelCount() const { return static_cast<int>(channels_.size()); }
  bool IsAllocated(Channel ch) const;

 private:
  enum class State { Stopped, Playing, Paused };
  struct ChannelState {
    bool allocated = false;
    State state = State::Stopped;
    double position = 0;  // seconds; double so long loops do not drift
    double duration = 0;
    bool loop = false;
    float volume = 1;
    bool muted = false;
  };

  ChannelState& At(Channel ch);
  const ChannelState& At(Channel ch) const;

  std::vector<ChannelState> channels_;
};

}  // namespace eng
