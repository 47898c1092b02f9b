/*
 * Holds a sound's samples, or makes them on demand from a renderer that works whole or in parts.
 * The constructors fix the frame count up front, and each render is checked against it before its
 * samples are kept or handed out. A render in parts waits in part_ between calls, and whichever
 * method goes on with it takes it out first.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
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

size_t FramesOf(const std::string& name, int channels, size_t samples) {
  CheckNameAndChannels(name, channels);
  // The channel check has to come first, since zero channels would divide by zero here. Seven
  // stereo samples are refused, while six give 3 frames.
  if (samples % static_cast<size_t>(channels) != 0)
    throw std::invalid_argument("audio clip '" + name + "': " + std::to_string(samples) +
                                " samples is not a whole number of " + std::to_string(channels) +
                                "-channel frames");
  return CheckedFrames(name, channels, samples / static_cast<size_t>(channels));
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(channels), frames_(FramesOf(name_, channels, samples.size())) {
  // Moved only now, because the initialiser of frames_ still needed the vector's size.
  samples_ = std::move(samples);
}

AudioClip::AudioClip(std::string name, int channels, size_t frames, Renderer render)
    : name_(std::move(name)),
      channels_(channels),
      frames_(CheckedFrames(name_, channels, frames)),
      render_(std::move(render)) {
  if (!render_) throw std::invalid_argument("audio clip '" + name_ + "': no renderer");
}

AudioClip::AudioClip(std::string name, int channels, size_t frames, PartRenderer render)
    : name_(std::move(name)),
      channels_(channels),
      frames_(CheckedFrames(name_, channels, frames)),
      startPart_(std::move(render)) {
  if (!startPart_) throw std::invalid_argument("audio clip '" + name_ + "': no renderer");
}

std::vector<int16_t> AudioClip::Checked(std::vector<int16_t> samples) const {
  if (samples.size() != frames_ * static_cast<size_t>(channels_))
    throw std::logic_error("audio clip '" + name_ + "': renderer gave " + std::to_string(samples.size()) +
                           " samples, expected " + std::to_string(frames_ * static_cast<size_t>(channels_)));
  return samples;
}

std::vector<int16_t> AudioClip::RenderWhole() const {
  if (render_) return Checked(render_());
  // Picks up a render that RenderPart left under way instead of starting again. Moving it out
  // leaves part_ null, so after a throw the next try starts afresh.
  std::unique_ptr<ClipRender> part = part_ ? std::move(part_) : startPart_();
  while (!part->Continue(SIZE_MAX)) {
  }
  return Checked(part->Take());
}

const std::vector<int16_t>& AudioClip::Samples() const {
  // Assigned only once RenderWhole returns, so a throw leaves the clip unrendered.
  if (!samples_) samples_ = RenderWhole();
  return *samples_;
}

bool AudioClip::RenderPart(size_t work) const {
  if (samples_) return true;
  // Without a part renderer the work cannot be split, so `work` is ignored.
  if (!startPart_) {
    Samples();
    return true;
  }
  // Held here while it works, so that one that fails is dropped and the next try starts over.
  std::unique_ptr<ClipRender> part = part_ ? std::move(part_) : startPart_();
  if (!part->Continue(work)) {
    part_ = std::move(part);
    return false;
  }
  samples_ = Checked(part->Take());
  return true;
}

// An unrendered clip stays so, and a second call renders all over again.
std::vector<int16_t> AudioClip::RenderCopy() const { return samples_ ? *samples_ : RenderWhole(); }

}  // namespace eng
