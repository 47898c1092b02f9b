#include "engine/audio/WebMixer.h"

#include <emscripten.h>

#include <stdexcept>

namespace eng {

namespace {

EM_JS(int, AudioOpen, (), {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  const ctx = new Context();
  Module.baAudio = {ctx: ctx, buffers: [], voices: []};
  // A user gesture is needed to start sound; a touch's end, a mouse release or a key counts.
  const resume = () => {
    if (ctx.state === 'running') return;
    ctx.resume();
  };
  for (const type of ['touchend', 'mouseup', 'keydown']) window.addEventListener(type, resume, true);
  return 1;
});

EM_JS(void, AudioClose, (), {
  Module.baAudio.ctx.close();
  delete Module.baAudio;
});

EM_JS(int, AudioBuffer, (const short* samples, int frames, int channels, int rate), {
  const a = Module.baAudio;
  const buffer = a.ctx.createBuffer(channels, frames, rate);
  for (let c = 0; c < channels; c++) {
    const out = buffer.getChannelData(c);
    for (let i = 0; i < frames; i++) out[i] = HEAP16[(samples >> 1) + i * channels + c] / 32768;
  }
  a.buffers.push(buffer);
  return a.buffers.length - 1;
});

EM_JS(void, AudioHalt, (int ch), {
  const v = Module.baAudio.voices[ch];
  if (v && v.source) {
    v.source.stop();
    v.source.disconnect();
    v.source = null;
  }
});

EM_JS(void, AudioStart, (int ch, int buffer, int loop, double offset, double gain), {
  const a = Module.baAudio;
  const v = a.voices[ch] || (a.voices[ch] = {gain: a.ctx.createGain(), source: null});
  v.gain.connect(a.ctx.destination);
  v.gain.gain.value = gain;
  // A one-shot clip asked for before the first tap would sound late, all at once.
  if (!loop && a.ctx.state !== 'running') return;
  const source = a.ctx.createBufferSource();
  source.buffer = a.buffers[buffer];
  source.loop = !!loop;
  source.connect(v.gain);
  source.start(0, loop ? offset % source.buffer.duration : offset);
  v.source = source;
});

EM_JS(void, AudioGain, (int ch, double gain), {
  const v = Module.baAudio.voices[ch];
  if (v) v.gain.gain.value = gain;
});

}  // namespace

WebMixer::WebMixer() {
  if (!AudioOpen()) throw std::runtime_error("this browser has no WebAudio");
}

WebMixer::~WebMixer() { AudioClose(); }

Mixer::Channel WebMixer::AllocateChannel() { return state_.AllocateChannel(); }

void WebMixer::ReleaseChannel(Channel ch) {
  state_.ReleaseChannel(ch);
  AudioHalt(ch);
  voices_.erase(ch);
}

int WebMixer::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end()) return it->second.second;
  const std::vector<int16_t>& samples = clip->Samples();
  const int id = AudioBuffer(samples.data(), static_cast<int>(clip->Frames()), clip->Channels(), AudioClip::kSampleRate);
  buffers_.emplace(clip.get(), std::make_pair(clip, id));
  return id;
}

void WebMixer::StartSource(Channel ch) {
  const Voice& v = voices_.at(ch);
  AudioHalt(ch);
  AudioStart(ch, v.buffer, v.loop, state_.Position(ch), state_.Gain(ch));
}

void WebMixer::Play(Channel ch, std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
  state_.Play(ch, clip, loop, volume);
  voices_[ch] = {BufferOf(clip), loop};
  StartSource(ch);
}

void WebMixer::Stop(Channel ch) {
  state_.Stop(ch);
  AudioHalt(ch);
}

void WebMixer::Pause(Channel ch) {
  const bool playing = state_.IsPlaying(ch);
  state_.Pause(ch);
  if (playing) AudioHalt(ch);
}

void WebMixer::Resume(Channel ch) {
  const bool paused = state_.IsPaused(ch);
  state_.Resume(ch);
  if (paused) StartSource(ch);
}

void WebMixer::SetVolume(Channel ch, float volume) {
  state_.SetVolume(ch, volume);
  AudioGain(ch, state_.Gain(ch));
}

void WebMixer::SetMuted(Channel ch, bool muted) {
  state_.SetMuted(ch, muted);
  AudioGain(ch, state_.Gain(ch));
}

}  // namespace eng
