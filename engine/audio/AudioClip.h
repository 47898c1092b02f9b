#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// A named sound: 16-bit PCM at kSampleRate, mono or stereo (interleaved L, R).
// A clip may be given a renderer instead of samples: its length is known at once and the samples
// are produced on the first Samples() call, so a backend that only tracks time never pays for them.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  using Renderer = std::function<std::vector<int16_t>()>;

  // Throws std::invalid_argument for an empty name, channels other than 1 or 2, no samples, or a
  // sample count that is not a whole number of frames.
  AudioClip(std::string name, int channels, std::vector<int16_t> samples);
  // `render` must return exactly frames * channels samples; it is checked on first use.
  AudioClip(std::string name, int channels, size_t frames, Renderer render);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  size_t Frames() const { return frames_; }
  float Duration() const { return static_cast<float>(static_cast<double>(frames_) / kSampleRate); }

  // Interleaved samples; renders them on the first call (std::logic_error if the renderer
  // returns the wrong count, and the clip stays unrendered).
  const std::vector<int16_t>& Samples() const;
  bool IsRendered() const { return samples_.has_value(); }

 private:
  std::string name_;
  int channels_;
  size_t frames_;
  mutable Renderer render_;
  mutable std::optional<std::vector<int16_t>> samples_;
};

}  // namespace eng
