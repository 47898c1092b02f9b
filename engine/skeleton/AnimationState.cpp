/*
 * Keeps at most one current entry and turns it into a bone pose. Setting an animation looks it up
 * in the shared rig data and hands the outgoing entry to the new one, so quick switches form a
 * chain that Advance moves in time and Pose blends. The entries point at animations inside data_,
 * which therefore has to outlive them.
 */
#include "engine/skeleton/AnimationState.h"

#include <spdlog/spdlog.h>

namespace eng {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

TrackEntry* AnimationState::SetAnimation(std::string_view name, bool loop) {
  if (name.empty()) {
    ClearTrack();
    return nullptr;
  }
  if (!data_) {
    spdlog::warn("no skeleton data to play animation '{}'", name);
    return nullptr;
  }
  const Animation* animation = data_->FindAnimation(name);
  if (!animation) {
    spdlog::warn("skeleton '{}' has no animation '{}'; track cleared", data_->Name(), name);
    ClearTrack();
    return nullptr;
  }
  // Looked up before current_ is moved into the new entry, because the outgoing name is needed for
  // the pair.
  const float mix = current_ ? data_->Mix(current_->GetAnimation().Name(), name) : 0.0f;
  current_ = std::make_unique<TrackEntry>(*animation, loop, mix, std::move(current_));
  return current_.get();
}

void AnimationState::ClearTrack() { current_.reset(); }

void AnimationState::Advance(float dt) {
  if (current_) current_->Advance(dt * timeScale_);
}

std::string_view AnimationState::CurrentName() const {
  return current_ ? std::string_view(current_->GetAnimation().Name()) : std::string_view();
}

float AnimationState::CurrentTime() const { return current_ ? current_->AnimationTime() : 0.0f; }

bool AnimationState::IsComplete() const { return !current_ || current_->IsComplete(); }

std::vector<BoneTransform> AnimationState::Pose() const {
  if (!data_) return {};
  return current_ ? PoseOf(*current_) : data_->SetupPose();
}

std::vector<BoneTransform> AnimationState::PoseOf(const TrackEntry& entry) const {
  std::vector<BoneTransform> pose = data_->SetupPose();
  entry.GetAnimation().Apply(entry.AnimationTime(), pose);
  const float alpha = entry.MixAlpha();
  if (alpha >= 1) return pose;
  // An alpha below 1 implies a MixingFrom entry, so the dereference holds; the recursion ends at
  // the first entry whose alpha is 1.
  const std::vector<BoneTransform> from = PoseOf(*entry.MixingFrom());
  for (size_t i = 0; i < pose.size(); ++i) pose[i] = BoneTransform::Blend(from[i], pose[i], alpha);
  return pose;
}

}  // namespace eng
