#include "engine/audio/WebMixer.h"

#include <emscripten.h>

#include <algorithm>
#include <stdexcept>

namespace eng {

namespace {

EM_JS(int, AudioOpen, (), {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  const ctx = new Context();
  Module.baAudio = {ctx: ctx, buffers: [], voices: []};
  ctx.onstatechange = () => { document.documentElement.dataset.audioState = ctx.state; };
  // A user gesture is needed to start sound; a touch's end, a mouse release or a key counts.
  const resume = () => {
    if (ctx.state === 'running') return;
    ctx.resume();
  };
  for (const type of ['touchend', 'mouseup', 'keydown']) window.addEventListener(type, resume, true);
  // Silent the moment the page hides; awake again as it shows, if it was.
  Module.baAudio.onVisibility = () => {
    const a = Module.baAudio;
    if (document.hidden) {
      a.wasRunning = ctx.state === 'running';
      if (a.wasRunning) ctx.suspend();
    } else if (a.wasRunning) {
      ctx.resume();
    }
  };
  document.addEventListener('visibilitychange', Module.baAudio.onVisibility);
  return 1;
});

EM_JS(void, AudioClose, (), {
  document.removeEventListener('visibilitychange', Module.baAudio.onVisibility);
  Module.baAudio.ctx.close();
  delete Module.baAudio;
});

// `planar`: each channel's frames in turn, as floats.
EM_JS(int, AudioBuffer, (const float* planar, int frames, int channels, int rate), {
  const a = Module.baAudio;
  const buffer = a.ctx.createBuffer(channels, frames, rate);
  for (let c = 0; c < channels; c++)
    buffer.copyToChannel(HEAPF32.subarray((planar >> 2) + c * frames, (planar >> 2) + (c + 1) * frames), c);
  a.buffers.push(buffer);
  return a.buffers.length - 1;
});

// For whoever measures the page (on the document element): the longest a play waited for its
// buffer, and the longest one step spent making a buffer ahead, in ms; the context's state.
EM_JS(void, NoteBufferCost, (double ms, int ahead), {
  const data = document.documentElement.dataset;
  const key = ahead ? 'audioAheadMs' : 'audioOnPlayMs';
  data[key] = Math.max(Number(data[key] || 0), ms).toFixed(2);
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
  const size_t frames = clip->Frames();
  const int channels = clip->Channels();
  std::vector<float> planar(samples.size());
  for (int c = 0; c < channels; ++c)
    for (size_t i = 0; i < frames; ++i) planar[c * frames + i] = samples[i * channels + c] / 32768.0f;
  const int id = AudioBuffer(planar.data(), static_cast<int>(frames), channels, AudioClip::kSampleRate);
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
  const double start = emscripten_get_now();
  voices_[ch] = {BufferOf(clip), loop};
  NoteBufferCost(emscripten_get_now() - start, 0);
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

void WebMixer::Advance(float dt) {
  state_.Advance(dt);
  // One clip a step: the longest take a few frames' time to render.
  if (ahead_.empty()) return;
  const double start = emscripten_get_now();
  BufferOf(ahead_.front());
  ahead_.pop_front();
  NoteBufferCost(emscripten_get_now() - start, 1);
}

void WebMixer::PrepareAhead(const ClipLibrary& clips) {
  std::vector<std::shared_ptr<const AudioClip>> all;
  for (const std::string& name : clips.Names()) all.push_back(clips.Get(name));
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
    return a->Frames() * a->Channels() < b->Frames() * b->Channels();
  });
  ahead_.assign(all.begin(), all.end());
}

void WebMixer::SetMuted(Channel ch, bool muted) {
  state_.SetMuted(ch, muted);
  AudioGain(ch, state_.Gain(ch));
}

}  // namespace eng
