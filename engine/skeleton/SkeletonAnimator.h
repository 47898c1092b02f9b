#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonDataCodec.h"

namespace eng {

// The skeletal-animation component of a character: plays its rig's animations on track 0 and
// advances them in its tick. The state starts on first use (or when the object first wakes) with
// the `animation` field, so a script that plays something on a character that has not woken yet
// is not overridden by that initial animation later. Its rig is drawn by sorting layer and order
// among the sprites and lines.
class SkeletonAnimator : public Renderer {
 public:
  static void Fields(FieldList<SkeletonAnimator>& f) {
    f.Add("skeleton", &SkeletonAnimator::skeleton_);
    f.Add("animation", &SkeletonAnimator::animation_);
    f.Add("loop", &SkeletonAnimator::loop_);
    f.Add("timeScale", &SkeletonAnimator::timeScale_);
    f.Check([](const SkeletonAnimator& a, BindContext& ctx) {
      if (a.animation_.empty() || !a.skeleton_ || a.skeleton_->FindAnimation(a.animation_)) return;
      auto scope = ctx.At("animation");
      ctx.Fail("no animation '" + a.animation_ + "' in its rig");
    });
    AddSortingFields(f);
  }

  // Binds another rig; the track restarts with the `animation` field on the next use.
  void SetData(std::shared_ptr<const SkeletonData> data);
  const std::shared_ptr<const SkeletonData>& Data() const { return skeleton_; }

  // As AnimationState::SetAnimation: nullptr for the empty name (clears) and for an unknown one.
  TrackEntry* SetAnimation(std::string_view name, bool loop);
  // Plays `name` with the `loop` field's flag; the empty name clears the track.
  void SetAnimationName(std::string_view name);
  void ClearTrack();

  float TimeScale() const { return timeScale_; }
  // Applies to everything the animator plays, now and later.
  void SetTimeScale(float scale);

  std::string_view CurrentName() const { return State().CurrentName(); }
  float CurrentTime() const { return State().CurrentTime(); }
  bool IsComplete() const { return State().IsComplete(); }
  std::vector<BoneTransform> Pose() const { return State().Pose(); }
  const AnimationState& State() const;

 protected:
  // Starts the state if nothing has used it yet.
  void Awake() override;
  // Advances the track by dt seconds of game time (times the time scale).
  void Tick(float dt) override;

 private:
  AnimationState& Started() const;

  std::shared_ptr<const SkeletonData> skeleton_;
  std::string animation_;
  bool loop_ = false;
  float timeScale_ = 1;
  // Started lazily from const queries too, hence mutable.
  mutable AnimationState state_{nullptr};
  mutable bool stateStarted_ = false;
};

}  // namespace eng
