/*
 * Renders a sound in slices and turns the finished float mix into 16-bit samples. Continue grants
 * an allowance and resumes the coroutine that stopped last; control returns once a Spend finds
 * nothing left or the outermost task ends. ToPcm is driven in the same way, after mixing, because
 * it measures the whole buffer before it scales a sample.
 */
#include "engine/audio/synth/SynthBuffer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "engine/audio/Loudness.h"

namespace eng::synth {

bool SynthBuffer::Continue(SynthTask& task, size_t work) {
  if (work == 0) throw std::invalid_argument("synth buffer: a part of no work");
  if (task.Done()) return true;
  allowance_ = work;
  // The first part starts the task; every later one resumes the Mix or pass that stopped.
  std::coroutine_handle<> next = paused_ ? paused_ : task.Frame();
  // Cleared before resuming: a task that runs to its end leaves no old handle, so the next task
  // starts at its own frame.
  paused_ = nullptr;
  next.resume();
  if (!task.Done()) return false;
  task.RethrowError();
  return true;
}

void SynthBuffer::FadeOut(double seconds) {
  const size_t frames = Frames();
  const size_t n = std::min(frames, static_cast<size_t>(std::llround(seconds * AudioClip::kSampleRate)));
  for (size_t k = 0; k < n; ++k) {
    // With n = 4 the gains from the last frame backwards are 0, 0.25, 0.5 and 0.75.
    const float g = static_cast<float>(k) / static_cast<float>(n);  // reaches 0 on the last frame
    for (int c = 0; c < channels_; ++c)
      data_[(frames - 1 - k) * static_cast<size_t>(channels_) + static_cast<size_t>(c)] *= g;
  }
}

SynthTask SynthBuffer::ToPcm(double loudness, std::vector<int16_t>& pcm, float peakLimit) {
  float loudest = 0;
  for (size_t i = 0; i < data_.size();)
    for (const size_t end = i + co_await Spend(data_.size() - i); i < end; ++i)
      loudest = std::max(loudest, std::fabs(data_[i]));

  const std::span<const float> data(data_);
  const size_t frames = Frames();
  const LoudnessStretches stretches(frames, AudioClip::kSampleRate);
  double power = 0;
  for (size_t start = 0; stretches.window > 0 && start + stretches.window <= frames; start += stretches.step) {
    // The count taken is ignored: a window is measured whole, even on less allowance.
    co_await Spend(stretches.window * static_cast<size_t>(channels_));
    power = std::max(power, StretchPower(data, channels_, start, stretches.window, 1.0));
  }
  // Zero power gives minus infinity here, hence an infinite gain below, and the peak limit alone
  // sets the scale.
  const double now = 10 * std::log10(power);

  const float scale =
      loudest > 0 ? 32767.0f * std::min(peakLimit / loudest, static_cast<float>(std::pow(10.0, (loudness - now) / 20)))
                  : 0.0f;
  pcm.resize(data_.size());
  for (size_t i = 0; i < data_.size();)
    for (const size_t end = i + co_await Spend(data_.size() - i); i < end; ++i)
      pcm[i] = static_cast<int16_t>(std::lround(std::clamp(data_[i] * scale, -32767.0f, 32767.0f)));
}

}  // namespace eng::synth
