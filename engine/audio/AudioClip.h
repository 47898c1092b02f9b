#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// A render of a clip's samples that can stop part way and go on later.
class ClipRender {
 public:
  virtual ~ClipRender() = default;
  // Goes on for about `work` (at least 1) more samples' worth; true once the samples are made.
  virtual bool Continue(size_t work) = 0;
  // The samples, once Continue has returned true.
  virtual std::vector<int16_t> Take() = 0;
};

// A named sound: 16-bit PCM at kSampleRate, mono or stereo (interleaved L, R).
// A clip may be given a renderer instead of samples: its length is known at once and the samples
// are produced on the first Samples() call, so a backend that only tracks time never pays for them.
// A renderer that works in parts also lets a backend make the samples a little at a time.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  using Renderer = std::function<std::vector<int16_t>()>;
  using PartRenderer = std::function<std::unique_ptr<ClipRender>()>;

  // Throws std::invalid_argument for an empty name, channels other than 1 or 2, no samples, or a
  // sample count that is not a whole number of frames.
  AudioClip(std::string name, int channels, std::vector<int16_t> samples);
  // `render` must return exactly frames * channels samples; it is checked on first use.
  AudioClip(std::string name, int channels, size_t frames, Renderer render);
  AudioClip(std::string name, int channels, size_t frames, PartRenderer render);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  size_t Frames() const { return frames_; }
  float Duration() const { return static_cast<float>(static_cast<double>(frames_) / kSampleRate); }

  // Interleaved samples; renders them on the first call (std::logic_error if the renderer
  // returns the wrong count, and the clip stays unrendered).
  const std::vector<int16_t>& Samples() const;
  bool IsRendered() const { return samples_.has_value(); }
  // Renders about `work` (at least 1) more samples' worth and keeps them once all are made; true
  // then. A clip whose renderer does not work in parts renders whole on the first call. The same
  // errors as Samples().
  bool RenderPart(size_t work) const;
  // The samples without the clip keeping them: a copy of the kept ones, or else a render of its
  // own, for a backend that converts them and keeps only its own format. A render in parts under
  // way is finished and not kept either.
  std::vector<int16_t> RenderCopy() const;

 private:
  std::vector<int16_t> Checked(std::vector<int16_t> samples) const;
  std::vector<int16_t> RenderWhole() const;

  std::string name_;
  int channels_;
  size_t frames_;
  Renderer render_;
  PartRenderer startPart_;
  mutable std::unique_ptr<ClipRender> part_;  // a render in parts under way
  mutable std::optional<std::vector<int16_t>> samples_;
};

}  // namespace eng
