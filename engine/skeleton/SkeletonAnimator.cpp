/*
 * Forwards playback calls to an AnimationState that Started sets up on first use once a rig is
 * bound. The component's fields hold the initial animation, loop flag and time scale, and SetData
 * makes the next use start again from them.
 */
#include "engine/skeleton/SkeletonAnimator.h"

namespace eng {

AnimationState& SkeletonAnimator::Started() const {
  if (!stateStarted_ && skeleton_) {
    stateStarted_ = true;
    state_ = AnimationState(skeleton_);
    state_.SetTimeScale(timeScale_);
    state_.SetAnimation(animation_, loop_);
  }
  return state_;
}

void SkeletonAnimator::SetData(std::shared_ptr<const SkeletonData> data) {
  skeleton_ = std::move(data);
  stateStarted_ = false;
  state_ = AnimationState(nullptr);
}

TrackEntry* SkeletonAnimator::SetAnimation(std::string_view name, bool loop) {
  return Started().SetAnimation(name, loop);
}

void SkeletonAnimator::SetAnimationName(std::string_view name) { SetAnimation(name, loop_); }

void SkeletonAnimator::ClearTrack() { Started().ClearTrack(); }

void SkeletonAnimator::SetTimeScale(float scale) {
  // Kept in the field as well, since Started builds a fresh state and copies the scale from here.
  timeScale_ = scale;
  Started().SetTimeScale(scale);
}

const AnimationState& SkeletonAnimator::State() const { return Started(); }

void SkeletonAnimator::Awake() { Started(); }

void SkeletonAnimator::Tick(float dt) { Started().Advance(dt); }

}  // namespace eng
