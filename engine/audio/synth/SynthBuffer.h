#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng::synth {

// The float workspace a clip recipe mixes into, later turned into 16-bit PCM.
class SynthBuffer {
 public:
  // What happens to the part of a sound that runs past the end.
  enum class Edge { Cut, Wrap };  // Wrap: a loop's tail rings on into its beginning

  SynthBuffer(size_t frames, int channels)
      : channels_(channels), data_(frames * static_cast<size_t>(channels)) {}

  size_t Frames() const { return data_.size() / static_cast<size_t>(channels_); }
  int Channels() const { return channels_; }
  double Duration() const { return static_cast<double>(Frames()) / AudioClip::kSampleRate; }

  // Adds fn(t) over [start, start + length) seconds, t counted from `start`. `pan` runs from -1
  // (left) to 1 (right) and only matters in stereo.
  template <class Fn>
  void Mix(double start, double length, Fn&& fn, float pan = 0, Edge edge = Edge::Cut) {
    const auto first = static_cast<long long>(std::llround(start * AudioClip::kSampleRate));
    const auto count = static_cast<long long>(std::llround(length * AudioClip::kSampleRate));
    const auto frames = static_cast<long long>(Frames());
    const float left = channels_ == 2 ? std::min(1.0f, 1.0f - pan) : 1.0f;
    const float right = channels_ == 2 ? std::min(1.0f, 1.0f + pan) : 1.0f;
    for (long long k = 0; k < count; ++k) {
      long long i = first + k;
      if (edge == Edge::Wrap) i = ((i % frames) + frames) % frames;
      if (i >= frames) break;  // only a cut sound runs past the end
      const float v = fn(static_cast<double>(k) / AudioClip::kSampleRate);
      if (i >= 0) Add(static_cast<size_t>(i), v * left, v * right);
    }
  }
  // Over the whole buffer, t counted from its start.
  template <class Fn>
  void Mix(Fn&& fn) {
    Mix(0.0, Duration(), fn);
  }

  // Ramps the last `seconds` down to silence, so a sound cut by the clip's end does not click.
  void FadeOut(double seconds);

  // Interleaved 16-bit samples, scaled to `loudness` (dB of full scale, as LoudnessDbfs measures
  // it); a sound that would peak above `peakLimit` of full scale stays that much quieter.
  std::vector<int16_t> ToPcm(double loudness, float peakLimit = 0.89f) const;

 private:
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
};

}  // namespace eng::synth
