/*
 * Tracks channels by number in a vector and moves their positions only in Advance, so time stands
 * still between calls. Methods that take a channel look it up through At, which throws for a
 * number that is not allocated; IsAllocated answers false instead. Of a clip only the duration is
 * kept, which is all Advance needs to end or wrap it.
 */
#include "engine/audio/NullMixer.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace eng {
// Takes the lowest free slot before growing: with 0 to 2 in use and 1 released, the next call
// returns 1.
Mixer::Channel NullMixer::AllocateChannel() {
  for (size_t i = 0; i < channels_.size(); ++i)
    if (!channels_[i].allocated) {
      channels_[i] = ChannelState{.allocated = true};
      return static_cast<Channel>(i);
    }
  channels_.push_back(ChannelState{.allocated = true});
  return static_cast<Channel>(channels_.size() - 1);
}

// The slot is reset, not erased, since erasing it would renumber the channels above.
void NullMixer::ReleaseChannel(Channel ch) { At(ch) = ChannelState{}; }

void NullMixer::Play(Channel ch, std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
  ChannelState& c = At(ch);
  // Both checks come before the first write, so a refused play leaves the channel as it was. Mute
  // is not touched and carries over to the new clip.
  if (!clip) throw std::invalid_argument("audio channel " + std::to_string(ch) + ": play without a clip");
  CheckVolume(volume, "audio channel " + std::to_string(ch));
  c.state = State::Playing;
  c.position = 0;
  c.duration = clip->Duration();
  c.loop = loop;
  c.volume = volume;
}

void NullMixer::Stop(Channel ch) {
  ChannelState& c = At(ch);
  c.state = State::Stopped;
  c.position = 0;
}

void NullMixer::Pause(Channel ch) {
  ChannelState& c = At(ch);
  if (c.state == State::Playing) c.state = State::Paused;
}

void NullMixer::Resume(Channel ch) {
  ChannelState& c = At(ch);
  if (c.state == State::Paused) c.state = State::Playing;
}

void NullMixer::SetVolume(Channel ch, float volume) {
  ChannelState& c = At(ch);
  CheckVolume(volume, "audio channel " + std::to_string(ch));
  c.volume = volume;
}

void NullMixer::SetMuted(Channel ch, bool muted) { At(ch).muted = muted; }

bool NullMixer::IsPlaying(Channel ch) const { return At(ch).state == State::Playing; }

bool NullMixer::IsPaused(Channel ch) const { return At(ch).state == State::Paused; }

float NullMixer::Position(Channel ch) const { return static_cast<float>(At(ch).position); }

bool NullMixer::IsAllocated(Channel ch) const {
  return ch >= 0 && static_cast<size_t>(ch) < channels_.size() &&
         channels_[static_cast<size_t>(ch)].allocated;
}

float NullMixer::Gain(Channel ch) const {
  const ChannelState& c = At(ch);
  return c.muted ? 0.0f : c.volume;
}

void NullMixer::Advance(float dt) {
  if (!std::isfinite(dt) || dt < 0.0f)
    throw std::invalid_argument("audio advance by " + std::to_string(dt) + " s");
  for (ChannelState& c : channels_) {
    if (c.state != State::Playing) continue;
    c.position += dt;
    if (c.position < c.duration) continue;
    if (c.loop) {
      // Keeps the overshoot, even across several rounds: a 2 s loop at 1.9 s advanced by 0.3 s
      // lands at 0.2 s.
      c.position = std::fmod(c.position, c.duration);
    } else {
      c.state = State::Stopped;
      c.position = 0;
    }
  }
}

NullMixer::ChannelState& NullMixer::At(Channel ch) {
  return const_cast<ChannelState&>(static_cast<const NullMixer&>(*this).At(ch));
}

// The reference holds only until AllocateChannel next grows the vector.
const NullMixer::ChannelState& NullMixer::At(Channel ch) const {
  if (!IsAllocated(ch)) throw std::out_of_range("audio channel " + std::to_string(ch) + " is not allocated");
  return channels_[static_cast<size_t>(ch)];
}

}  // namespace eng
