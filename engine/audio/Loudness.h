#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace eng {

// How loud a sound is heard: the RMS of its loudest 0.4 s stretch (stepped by 0.1 s), channels
// pooled, in dB of full scale; a sound shorter than the stretch is measured whole, and silence
// reads -inf. Unweighted: the clips are synthesized tones and noise, with no rumble or hiss
// that would need a hearing curve to judge. A clip played at volume v sounds 20 log10(v) dB
// from this.
inline constexpr double kLoudnessWindow = 0.4;
inline constexpr double kLoudnessStep = 0.1;

// The stretches measured in a sound of `frames` frames: `window` frames long, one from every
// `step`-th frame while it fits.
struct LoudnessStretches {
  size_t window, step;
  LoudnessStretches(size_t frames, int sampleRate)
      : window(std::min(frames, static_cast<size_t>(kLoudnessWindow * sampleRate))),
        step(std::max<size_t>(1, static_cast<size_t>(kLoudnessStep * sampleRate))) {}
};

// The mean power of the stretch of `window` frames from frame `start`, channels pooled.
template <class Sample>
double StretchPower(std::span<const Sample> samples, int channels, size_t start, size_t window, double fullScale) {
  double sum = 0;
  for (size_t i = start * channels; i < (start + window) * channels; ++i) {
    const double v = static_cast<double>(samples[i]) / fullScale;
    sum += v * v;
  }
  return sum / static_cast<double>(window * channels);
}

template <class Sample>
double LoudnessDbfs(std::span<const Sample> samples, int channels, int sampleRate, double fullScale) {
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  const LoudnessStretches s(frames, sampleRate);
  double loudest = 0;
  for (size_t start = 0; s.window > 0 && start + s.window <= frames; start += s.step)
    loudest = std::max(loudest, StretchPower(samples, channels, start, s.window, fullScale));
  return 10 * std::log10(loudest);
}

}  // namespace eng
