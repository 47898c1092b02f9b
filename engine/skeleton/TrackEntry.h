#pragma once
#include <memory>
#include <string>

#include "engine/skeleton/Animation.h"

namespace eng {

// One animation playing on the track, with the entry it crossfades from while the mix lasts.
// Owned by AnimationState; a reference to it is valid until the track is next set or cleared.
class TrackEntry {
 public:
  TrackEntry(const Animation& animation, bool loop, float mixDuration, std::unique_ptr<TrackEntry> from);

  const Animation& GetAnimation() const { return *animation_; }
  bool Loop() const { return loop_; }
  float MixDuration() const { return mixDuration_; }
  // Seconds over which the previous animation fades out; 0 switches at once, negative counts as 0.
  void SetMixDuration(float seconds);

  // Position within the animation: wrapped when looping, held at the end otherwise.
  float AnimationTime() const;
  // At least one full play-through (so a looping entry completes too, once per cycle from then on).
  bool IsComplete() const { return trackTime_ >= animation_->Duration(); }
  // Weight of this entry against the one it fades from, in [0, 1].
  float MixAlpha() const;
  const TrackEntry* MixingFrom() const { return from_.get(); }

 private:
  friend class AnimationState;
  void Advance(float delta);

  const Animation* animation_;
  bool loop_;
  float mixDuration_;
  float trackTime_ = 0;  // seconds played since the entry was set, time scale applied
  float mixTime_ = 0;
  std::unique_ptr<TrackEntry> from_;
};

}  // namespace eng
