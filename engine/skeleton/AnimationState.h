#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/BoneTransform.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

namespace eng {

// Plays a rig's animations on a single track, with crossfades and an animator-wide time scale.
class AnimationState {
 public:
  // Without data every name is unknown and the pose is empty.
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  // Replaces what the track plays; the new entry starts at its beginning and fades in over the
  // data's mix for the pair (0 when the track was empty). The empty name clears the track; an
  // unknown name clears it too, with a warning, and both return nullptr.
  TrackEntry* SetAnimation(std::string_view name, bool loop);
  void ClearTrack();

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }

  // Moves the track on by dt × time scale seconds.
  void Advance(float dt);

  const TrackEntry* Current() const { return current_.get(); }
  // "" when the track is empty.
  std::string_view CurrentName() const;
  // Position within the current animation in seconds; 0 when empty.
  float CurrentTime() const;
  // True once the current animation has played through, and when the track is empty (nothing is
  // left to wait for).
  bool IsComplete() const;

  // Local transform of every bone, in bone order: the setup pose when the track is empty.
  std::vector<BoneTransform> Pose() const;

  const std::shared_ptr<const SkeletonData>& Data() const { return data_; }

 private:
  std::vector<BoneTransform> PoseOf(const TrackEntry& entry) const;

  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<TrackEntry> current_;
  float timeScale_ = 1;
};

}  // namespace eng
