/*
 * Builds a 440 Hz sine in memory, so that tests need no sound file. The length in seconds becomes
 * a frame count, and each frame's value is repeated for every channel.
 */
#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng::test {

// A quiet sine clip of the given length, for playing through mixers and sources.
inline std::shared_ptr<const AudioClip> ToneClip(const std::string& name, double seconds, int channels = 1) {
  // Rounding instead of truncating keeps a product just below a whole number from losing a frame.
  const auto frames = static_cast<size_t>(std::llround(seconds * AudioClip::kSampleRate));
  // Samples are interleaved: in stereo, frame 3 fills entries 6 and 7.
  std::vector<int16_t> samples(frames * static_cast<size_t>(channels));
  for (size_t frame = 0; frame < frames; ++frame) {
    const double t = static_cast<double>(frame) / AudioClip::kSampleRate;
    for (int c = 0; c < channels; ++c)
      samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
          static_cast<int16_t>(2000 * std::sin(2 * 3.14159265 * 440 * t));
  }
  return std::make_shared<const AudioClip>(name, channels, std::move(samples));
}

}  // namespace eng::test
