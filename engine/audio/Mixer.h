#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"

namespace eng {

// What audio sources play through: one channel per source, each holding at most one clip.
// Play state and position follow game time (Advance, once a frame), so every backend answers the
// same questions the same way whether or not a device is open.
//
// Errors: a channel that was never allocated or was released gives std::out_of_range; a null
// clip, a volume outside 0..1 or a negative dt gives std::invalid_argument. Nothing changes then.
class Mixer {
 public:
  using Channel = int;

  virtual ~Mixer() = default;

  // Volumes run from 0 to 1 inclusive (NaN is none).
  static bool IsVolume(float v) { return v >= 0.0f && v <= 1.0f; }
  // std::invalid_argument naming `who` unless IsVolume(v).
  static void CheckVolume(float v, const std::string& who) {
    if (!IsVolume(v)) throw std::invalid_argument(who + ": volume " + std::to_string(v) + " is outside 0..1");
  }

  // A stopped, unmuted channel at volume 1; released channel numbers are handed out again.
  virtual Channel AllocateChannel() = 0;
  // Stops the channel and gives its number back.
  virtual void ReleaseChannel(Channel ch) = 0;

  // Starts `clip` from its beginning, cutting off whatever the channel was playing or paused on.
  // The mute flag is the channel's own and is kept.
  virtual void Play(Channel ch, std::shared_ptr<const AudioClip> clip, bool loop, float volume) = 0;
  // Ends playback and rewinds to 0.
  virtual void Stop(Channel ch) = 0;
  // Holds a playing channel at its position; no effect otherwise.
  virtual void Pause(Channel ch) = 0;
  // Continues a paused channel from where it was held; no effect otherwise.
  virtual void Resume(Channel ch) = 0;
  virtual void SetVolume(Channel ch, float volume) = 0;
  // A muted channel is silent but keeps playing and advancing.
  virtual void SetMuted(Channel ch, bool muted) = 0;

  // False while paused and after a non-looping clip reached its end.
  virtual bool IsPlaying(Channel ch) const = 0;
  virtual bool IsPaused(Channel ch) const = 0;
  // Seconds into the clip (wrapped for a loop); 0 when stopped.
  virtual float Position(Channel ch) const = 0;
  // The level the channel puts out: its volume, or 0 when muted.
  virtual float Gain(Channel ch) const = 0;

  // Moves every playing channel on by dt seconds of game time: a non-looping clip stops (and
  // rewinds) at its end, a looping one wraps.
  virtual void Advance(float dt) = 0;
};

}  // namespace eng
