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

template <class Sample>
double LoudnessDbfs(std::span<const Sample> samples, int channels, int sampleRate, double fullScale) {
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  const size_t window = std::min(frames, static_cast<size_t>(kLoudnessWindow * sampleRate));
  const size_t step = std::max<size_t>(1, static_cast<size_t>(kLoudnessStep * sampleRate));
  double loudest = 0;
  for (size_t start = 0; window > 0 && start + window <= frames; start += step) {
    double sum = 0;
    for (size_t i = start * channels; i < (start + window) * channels; ++i) {
      const double v = static_cast<double>(samples[i]) / fullScale;
      sum += v * v;
    }
    loudest = std::max(loudest, sum / static_cast<double>(window * channels));
  }
  return 10 * std::log10(loudest);
}

}  // namespace eng
