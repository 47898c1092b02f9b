#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/VolumeValue.h"
#include "engine/content/Fields.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSystem;

// Plays one clip through a mixer channel of its own. The clip is named and found in the world's
// AudioSystem clip library; the world must have an AudioSystem before the source wakes.
//
// Mute only silences: a muted source keeps playing and keeps its position. Disabling the source
// (or deactivating its object) stops it, and so does destroying it, before its channel is given
// back; enabling it plays it again when playOnAwake is set.
//
// Trace event "source" (`object`, `op`: play | stop, `clip`; `muted` on play) when it starts a voice
// and when a stop ends one (a stop with nothing playing or paused writes nothing); an owner that
// traces its sources itself turns this off.
class AudioSource : public Component {
 public:
  static void Fields(FieldList<AudioSource>& f);

  // From the beginning, cutting off the clip if it is still playing; loop and volume as set, mute
  // as the audio system's mute rule decides (as set when there is none).
  // Throws std::logic_error when there is no clip; logs a warning and does nothing while the
  // source is not active and enabled.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;
  bool IsPaused() const;
  // Seconds into the clip; 0 when stopped.
  float Time() const;
  // The mixer channel this source plays on; -1 before it wakes and after it is destroyed.
  Mixer::Channel Channel() const { return channel_; }

  // A name from the clip library ("" for none). An unknown name throws std::out_of_range and
  // keeps the current clip. A new clip stops the old one.
  void SetClip(const std::string& name);
  const std::string& ClipName() const { return clipName_; }
  // The resolved clip; nullptr when there is none or the source has not woken yet.
  const AudioClip* Clip() const { return clip_.get(); }

  // Takes effect at the next Play().
  void SetLoop(bool loop) { loop_ = loop; }
  bool Loop() const { return loop_; }
  // 0..1; std::invalid_argument outside, keeping the old volume.
  void SetVolume(float volume);
  float Volume() const { return volume_.value; }
  void SetMute(bool mute);
  bool Mute() const { return mute_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetTraced(bool traced) { traced_ = traced; }

 protected:
  // Takes a mixer channel and resolves the clip named by content.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Gives the channel back.
  void OnDestroy() override;

 private:
  AudioSystem& Audio() const;
  std::shared_ptr<const AudioClip> Resolve(const std::string& name) const;
  bool HasChannel() const { return mixer_ != nullptr; }
  void TraceOp(const char* op) const;

  std::string clipName_;
  bool loop_ = false;
  VolumeValue volume_;
  bool mute_ = false;
  bool playOnAwake_ = false;
  bool traced_ = true;

  std::shared_ptr<const AudioClip> clip_;
  Mixer* mixer_ = nullptr;  // set while the source holds a channel
  Mixer::Channel channel_ = -1;
};

}  // namespace eng
