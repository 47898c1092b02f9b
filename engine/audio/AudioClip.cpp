/*
 * Builds clips from ready samples or from a renderer, with the name, channel count and length
 * checked during construction. Both constructors fix the frame count at once; Samples() later
 * fills in the data of a rendered clip and holds the renderer to that count.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace eng {
namespace {

void CheckNameAndChannels(const std::string& name, int channels) {
  if (name.empty()) throw std::invalid_argument("audio clip: empty name");
  if (channels != 1 && channels != 2)
    throw std::invalid_argument("audio clip '" + name + "': " + std::to_string(channels) +
                                " channels (1 or 2 expected)");
}

size_t CheckedFrames(const std::string& name, int channels, size_t frames) {
  CheckNameAndChannels(name, channels);
  if (frames == 0) throw std::invalid_argument("audio clip '" + name + "': no samples");
  return frames;
}

// The channel check must come first, because a count of 0 would divide by zero below. With 2
// channels, 8 samples give 4 frames, while 7 leave a remainder of 1 and throw.
size_t FramesOf(const std::string& name, int channels, size_t samples) {
  CheckNameAndChannels(name, channels);
  if (samples % static_cast<size_t>(channels) != 0)
    throw std::invalid_argument("audio clip '" + name + "': " + std::to_string(samples) +
                                " samples is not a whole number of " + std::to_string(channels) +
                                "-channel frames");
  return CheckedFrames(name, channels, samples / static_cast<size_t>(channels));
}

}  // namespace

// The helpers read name_, as the parameter is already moved from; this relies on name_ being
// declared before frames_.
AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(channels), frames_(FramesOf(name_, channels, samples.size())) {
  samples_ = std::move(samples);
}

AudioClip::AudioClip(std::string name, int channels, size_t frames, Renderer render)
    : name_(std::move(name)),
      channels_(channels),
      frames_(CheckedFrames(name_, channels, frames)),
      render_(std::move(render)) {
  if (!render_) throw std::invalid_argument("audio clip '" + name_ + "': no renderer");
}

const std::vector<int16_t>& AudioClip::Samples() const {
  if (!samples_) {
    std::vector<int16_t> s = render_();
    // A throw here leaves samples_ empty and render_ in place, so the next call renders again.
    if (s.size() != frames_ * static_cast<size_t>(channels_))
      throw std::logic_error("audio clip '" + name_ + "': renderer gave " + std::to_string(s.size()) +
                             " samples, expected " +
                             std::to_string(frames_ * static_cast<size_t>(channels_)));
    samples_ = std::move(s);
    // Drops whatever the renderer captured, since it is not called again.
    render_ = nullptr;
  }
  return *samples_;
}

}  // namespace eng
