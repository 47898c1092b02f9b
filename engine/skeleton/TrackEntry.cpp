/*
 * Tracks how long one animation has played and how far it has faded in over the entry before it.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace eng {

TrackEntry::TrackEntry(const Animation& animation, bool loop, float mixDuration,
                       std::unique_ptr<TrackEntry> from)
    : animation_(&animation),
      loop_(loop),
      mixDuration_(std::max(0.0f, mixDuration)),
      from_(std::move(from)) {}

void TrackEntry::SetMixDuration(float seconds) { mixDuration_ = std::max(0.0f, seconds); }

float TrackEntry::AnimationTime() const {
  const float duration = animation_->Duration();
  if (duration <= 0) return 0;
  if (!loop_) return std::clamp(trackTime_, 0.0f, duration);
  // With a duration of 2, time 5 gives 1. fmod keeps the sign, so -0.5 needs the duration added to
  // become 1.5.
  const float t = std::fmod(trackTime_, duration);
  return t < 0 ? t + duration : t;
}

float TrackEntry::MixAlpha() const {
  // Also catches a mix duration of 0 before the division.
  if (!from_ || mixTime_ >= mixDuration_) return 1;
  return mixTime_ / mixDuration_;
}

void TrackEntry::Advance(float delta) {
  trackTime_ += delta;
  if (!from_) return;
  // The outgoing animation keeps moving while it fades.
  from_->Advance(delta);
  mixTime_ += delta;
  // Once faded in fully the old entry no longer shows; drop it so chains of quick switches end.
  if (mixTime_ >= mixDuration_) from_.reset();
}

}  // namespace eng
