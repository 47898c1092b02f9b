/*
 * Ties a component's life cycle to one mixer channel: waking takes the channel, playing and
 * stopping act on it, and destruction hands it back. Volume and mute are stored in the source and
 * forwarded only while a channel is held, so values set earlier reach the mixer in Awake. A null
 * mixer_ marks the time without a channel, when stopping and pausing do nothing and the queries
 * answer false or 0.
 */
#include "engine/audio/AudioSource.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

void AudioSource::Fields(FieldList<AudioSource>& f) {
  f.Add("clip", &AudioSource::clipName_);
  f.Add("loop", &AudioSource::loop_);
  f.Add("volume", &AudioSource::volume_);
  f.Add("mute", &AudioSource::mute_);
  f.Add("playOnAwake", &AudioSource::playOnAwake_);
  f.Check([](const AudioSource& s, BindContext& ctx) {
    if (!s.clipName_.empty()) ctx.CheckName("clip", kAudioClipNames, s.clipName_);
  });
}

void AudioSource::Awake() {
  // Resolved before a channel is taken, so an unknown name throws with no channel left allocated.
  auto clip = clipName_.empty() ? nullptr : Resolve(clipName_);
  Mixer& mixer = Audio().mixer();
  channel_ = mixer.AllocateChannel();
  mixer_ = &mixer;
  clip_ = std::move(clip);
  mixer_->SetVolume(channel_, volume_.value);
  mixer_->SetMuted(channel_, mute_);
}

void AudioSource::OnEnable() {
  // Without the clip_ test, a source with no clip would make Play throw on enable.
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (!HasChannel()) return;
  Stop();
  mixer_->ReleaseChannel(channel_);
  mixer_ = nullptr;
  channel_ = -1;
}

void AudioSource::Play() {
  if (clipName_.empty())
    throw std::logic_error("audio source on '" + object().Name() + "': play without a clip");
  if (!HasChannel() || !IsActiveAndEnabled()) {
    spdlog::warn("audio source on '{}': cannot play while inactive or disabled", object().Name());
    return;
  }
  // Runs before the voice starts, so its first samples already have the right gain. The rule's
  // answer overwrites mute_, which the trace then reports.
  if (const AudioSystem::MuteRule& rule = Audio().muteRule()) SetMute(rule(*this));
  mixer_->Play(channel_, clip_, loop_, volume_.value);
  TraceOp("play");
}

void AudioSource::Stop() {
  if (!HasChannel()) return;
  // Read before the halt, because afterwards both queries are false. A paused clip counts as
  // sounding; a one-shot that already ran out does not.
  bool sounding = mixer_->IsPlaying(channel_) || mixer_->IsPaused(channel_);
  mixer_->Stop(channel_);
  if (sounding) TraceOp("stop");
}

void AudioSource::TraceOp(const char* op) const {
  if (!traced_) return;
  Trace::Fields fields{{"object", object().Name()}, {"op", op}, {"clip", clipName_}};
  // The string_view makes this compare characters rather than pointers.
  if (op == std::string_view("play")) fields["muted"] = mute_;
  world().trace().Write("source", std::move(fields));
}

void AudioSource::Pause() {
  if (HasChannel()) mixer_->Pause(channel_);
}

void AudioSource::UnPause() {
  if (HasChannel()) mixer_->Resume(channel_);
}

bool AudioSource::IsPlaying() const { return HasChannel() && mixer_->IsPlaying(channel_); }

bool AudioSource::IsPaused() const { return HasChannel() && mixer_->IsPaused(channel_); }

float AudioSource::Time() const { return HasChannel() ? mixer_->Position(channel_) : 0.0f; }

void AudioSource::SetClip(const std::string& name) {
  // Looked up before Stop, so a bad name throws while the old clip plays on.
  auto clip = name.empty() ? nullptr : Resolve(name);
  Stop();
  clipName_ = name;
  // Before waking, Awake resolves the name again; keep only what a woken source can play.
  clip_ = HasChannel() ? std::move(clip) : nullptr;
}

void AudioSource::SetVolume(float volume) {
  Mixer::CheckVolume(volume, "audio source on '" + object().Name() + "'");
  volume_.value = volume;
  if (HasChannel()) mixer_->SetVolume(channel_, volume);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (HasChannel()) mixer_->SetMuted(channel_, mute);
}

AudioSystem& AudioSource::Audio() const {
  if (auto* audio = world().FindSystem<AudioSystem>()) return *audio;
  throw std::logic_error("audio source on '" + object().Name() + "': the world has no AudioSystem");
}

std::shared_ptr<const AudioClip> AudioSource::Resolve(const std::string& name) const {
  auto clip = Audio().clips().Find(name);
  if (!clip)
    throw std::out_of_range("audio source on '" + object().Name() + "': no audio clip named '" + name + "'");
  return clip;
}

}  // namespace eng
