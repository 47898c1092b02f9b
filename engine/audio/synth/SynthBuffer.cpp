#include "engine/audio/synth/SynthBuffer.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/Loudness.h"

namespace eng::synth {

void SynthBuffer::FadeOut(double seconds) {
  const size_t frames = Frames();
  const size_t n = std::min(frames, static_cast<size_t>(std::llround(seconds * AudioClip::kSampleRate)));
  for (size_t k = 0; k < n; ++k) {
    const float g = static_cast<float>(k) / static_cast<float>(n);  // reaches 0 on the last frame
    for (int c = 0; c < channels_; ++c)
      data_[(frames - 1 - k) * static_cast<size_t>(channels_) + static_cast<size_t>(c)] *= g;
  }
}

std::vector<int16_t> SynthBuffer::ToPcm(double loudness, float peakLimit) const {
  float loudest = 0;
  for (float v : data_) loudest = std::max(loudest, std::fabs(v));
  const double now = LoudnessDbfs(std::span<const float>(data_), channels_, AudioClip::kSampleRate, 1.0);
  const float scale =
      loudest > 0 ? 32767.0f * std::min(peakLimit / loudest, static_cast<float>(std::pow(10.0, (loudness - now) / 20)))
                  : 0.0f;
  std::vector<int16_t> pcm(data_.size());
  std::transform(data_.begin(), data_.end(), pcm.begin(), [scale](float v) {
    return static_cast<int16_t>(std::lround(std::clamp(v * scale, -32767.0f, 32767.0f)));
  });
  return pcm;
}

}  // namespace eng::synth
