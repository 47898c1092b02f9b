#pragma once
#include <algorithm>
#include <cmath>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/SynthTask.h"

namespace eng::synth {

// The float workspace a clip recipe mixes into, later turned into 16-bit PCM.
//
// A render into it may be made in parts (Continue): every mixed sample and every sample of the
// PCM pass spends one unit of the part's allowance, and when it is spent the render stops and the
// next part carries on from that sample. The parts change nothing in the result.
class SynthBuffer {
 public:
  // What happens to the part of a sound that runs past the end.
  enum class Edge { Cut, Wrap };  // Wrap: a loop's tail rings on into its beginning

  SynthBuffer(size_t frames, int channels)
      : channels_(channels), data_(frames * static_cast<size_t>(channels)) {}
  SynthBuffer(const SynthBuffer&) = delete;
  SynthBuffer& operator=(const SynthBuffer&) = delete;

  size_t Frames() const { return data_.size() / static_cast<size_t>(channels_); }
  int Channels() const { return channels_; }
  double Duration() const { return static_cast<double>(Frames()) / AudioClip::kSampleRate; }

  // Runs `task`, a render into this buffer, for `work` (at least 1) more units; true once it
  // has finished. Rethrows an error the task ended with.
  bool Continue(SynthTask& task, size_t work);

  // Adds fn(t) over [start, start + length) seconds, t counted from `start`. `pan` runs from -1
  // (left) to 1 (right) and only matters in stereo.
  template <class Fn>
  SynthTask Mix(double start, double length, Fn fn, float pan = 0, Edge edge = Edge::Cut) {
    const auto first = static_cast<long long>(std::llround(start * AudioClip::kSampleRate));
    const auto count = static_cast<long long>(std::llround(length * AudioClip::kSampleRate));
    const float left = channels_ == 2 ? std::min(1.0f, 1.0f - pan) : 1.0f;
    const float right = channels_ == 2 ? std::min(1.0f, 1.0f + pan) : 1.0f;
    for (long long k = 0; k < count;) {
      const long long end = k + static_cast<long long>(co_await Spend(static_cast<size_t>(count - k)));
      if (!MixRange(first, k, end, fn, left, right, edge)) break;
      k = end;
    }
  }
  // Over the whole buffer, t counted from its start.
  template <class Fn>
  SynthTask Mix(Fn fn) {
    return Mix(0.0, Duration(), std::move(fn));
  }

  // Ramps the last `seconds` down to silence, so a sound cut by the clip's end does not click.
  void FadeOut(double seconds);

  // Interleaved 16-bit samples into `pcm`, scaled to `loudness` (dB of full scale, as LoudnessDbfs
  // measures it); a sound that would peak above `peakLimit` of full scale stays that much quieter.
  SynthTask ToPcm(double loudness, std::vector<int16_t>& pcm, float peakLimit = 0.89f);

 private:
  // Takes up to `wanted` units of the allowance, waiting for the next part when none is left;
  // gives how many it took (at least 1).
  struct Allowance {
    SynthBuffer& buffer;
    size_t wanted;
    bool await_ready() const noexcept { return buffer.allowance_ > 0; }
    void await_suspend(std::coroutine_handle<> h) noexcept { buffer.paused_ = h; }
    size_t await_resume() noexcept {
      const size_t n = std::min(wanted, buffer.allowance_);
      buffer.allowance_ -= n;
      return n;
    }
  };
  Allowance Spend(size_t wanted) { return {*this, wanted}; }

  // Mixes samples [k, end) of a Mix; false once a cut sound ran past the buffer's end.
  template <class Fn>
  bool MixRange(long long first, long long k, long long end, Fn& fn, float left, float right, Edge edge) {
    const auto frames = static_cast<long long>(Frames());
    for (; k < end; ++k) {
      long long i = first + k;
      if (edge == Edge::Wrap) i = ((i % frames) + frames) % frames;
      if (i >= frames) return false;  // only a cut sound runs past the end
      const float v = fn(static_cast<double>(k) / AudioClip::kSampleRate);
      if (i >= 0) Add(static_cast<size_t>(i), v * left, v * right);
    }
    return true;
  }

  void Add(size_t frame, float left, float right) {
    if (channels_ == 1) {
      data_[frame] += left;
    } else {
      data_[2 * frame] += left;
      data_[2 * frame + 1] += right;
    }
  }

  int channels_;
  std::vector<float> data_;
  size_t allowance_ = 0;
  std::coroutine_handle<> paused_;  // where the render stopped for want of allowance
};

}  // namespace eng::synth
