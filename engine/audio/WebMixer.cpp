#include "engine/audio/WebMixer.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>

namespace eng {

namespace {

// The work of one part, in samples: small enough that a slice overshoots its time by little.
constexpr size_t kPartWork = 2048;
// The page's time one slice spends making sounds ahead, in ms.
constexpr double kSliceMs = 2.0;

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

EM_JS(int, AudioBufferNew, (int frames, int channels, int rate), {
  const a = Module.baAudio;
  a.buffers.push(a.ctx.createBuffer(channels, frames, rate));
  return a.buffers.length - 1;
});

// `count` floats of `channel` from frame `offset` on.
EM_JS(void, AudioBufferFill, (int buffer, int channel, int offset, const float* samples, int count), {
  Module.baAudio.buffers[buffer].copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), channel, offset);
});

// For whoever measures the page (on the document element): the longest a play waited for its
// buffer, and the longest one slice spent making buffers ahead, in ms; the context's state.
EM_JS(void, NoteBufferCost, (double ms, int ahead), {
  const data = document.documentElement.dataset;
  const key = ahead ? 'audioAheadMs' : 'audioOnPlayMs';
  data[key] = Math.max(Number(data[key] || 0), ms).toFixed(2);
});

// When the last buffer made ahead was done, in ms of the page's clock.
EM_JS(void, NoteAheadDone, (), { document.documentElement.dataset.audioAheadDoneMs = performance.now().toFixed(0); });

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

WebMixer::~WebMixer() {
  if (slice_ != 0) emscripten_clear_timeout(slice_);
  AudioClose();
}

Mixer::Channel WebMixer::AllocateChannel() { return state_.AllocateChannel(); }

void WebMixer::ReleaseChannel(Channel ch) {
  state_.ReleaseChannel(ch);
  AudioHalt(ch);
  voices_.erase(ch);
}

bool WebMixer::MakePart(Making& m, size_t work) {
  const AudioClip& clip = *m.clip;
  if (!clip.RenderPart(work)) return false;
  const size_t frames = clip.Frames();
  const int channels = clip.Channels();
  if (m.buffer < 0) m.buffer = AudioBufferNew(static_cast<int>(frames), channels, AudioClip::kSampleRate);
  // Handed over planar, a stretch of every channel at a time.
  const std::vector<int16_t>& samples = clip.Samples();
  const size_t end = std::min(frames, m.filled + std::max<size_t>(1, work / static_cast<size_t>(channels)));
  std::vector<float> stretch(end - m.filled);
  for (int c = 0; c < channels; ++c) {
    for (size_t i = m.filled; i < end; ++i) stretch[i - m.filled] = samples[i * channels + c] / 32768.0f;
    AudioBufferFill(m.buffer, c, static_cast<int>(m.filled), stretch.data(), static_cast<int>(stretch.size()));
  }
  m.filled = end;
  if (m.filled < frames) return false;
  buffers_.emplace(m.clip.get(), std::make_pair(m.clip, m.buffer));
  return true;
}

int WebMixer::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
  if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.second;
  // Finished where the making ahead left it.
  auto queued = std::find_if(ahead_.begin(), ahead_.end(), [&](const Making& m) { return m.clip == clip; });
  Making m = queued != ahead_.end() ? *queued : Making{clip};
  if (queued != ahead_.end()) ahead_.erase(queued);
  while (!MakePart(m, SIZE_MAX)) {
  }
  return m.buffer;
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

void WebMixer::Advance(float dt) { state_.Advance(dt); }

void WebMixer::MakeAheadSlice(void* self) {
  auto& mixer = *static_cast<WebMixer*>(self);
  mixer.slice_ = 0;
  const double start = emscripten_get_now();
  while (!mixer.ahead_.empty() && emscripten_get_now() - start < kSliceMs) {
    try {
      if (mixer.MakePart(mixer.ahead_.front(), kPartWork)) mixer.ahead_.pop_front();
    } catch (const std::exception& e) {
      // Its play will try again, and fail where the game can see it.
      spdlog::error("making sound '{}' ahead failed: {}", mixer.ahead_.front().clip->Name(), e.what());
      mixer.ahead_.pop_front();
    }
  }
  NoteBufferCost(emscripten_get_now() - start, 1);
  if (mixer.ahead_.empty()) NoteAheadDone();
  mixer.ScheduleSlice();
}

void WebMixer::ScheduleSlice() {
  if (!ahead_.empty() && slice_ == 0) slice_ = emscripten_set_timeout(&WebMixer::MakeAheadSlice, 0, this);
}

void WebMixer::PrepareAhead(const ClipLibrary& clips) {
  std::vector<std::shared_ptr<const AudioClip>> all;
  for (const std::string& name : clips.Names()) all.push_back(clips.Get(name));
  // Longest first: a clip played before it is made is made at once, and this leaves only ever
  // shorter ones to be made that way.
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
    return a->Frames() * a->Channels() > b->Frames() * b->Channels();
  });
  ahead_.clear();
  for (auto& clip : all)
    if (!buffers_.count(clip.get())) ahead_.push_back({std::move(clip)});
  ScheduleSlice();
}

void WebMixer::SetMuted(Channel ch, bool muted) {
  state_.SetMuted(ch, muted);
  AudioGain(ch, state_.Gain(ch));
}

}  // namespace eng
