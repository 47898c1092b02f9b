/*
 * Holds the bones, parts, animations and crossfade times of a rig and answers lookups by name. The
 * constructor puts the parts into drawing order, and the lookups are linear searches in which the
 * first match wins.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace eng {

SkeletonData::SkeletonData(std::string name, std::vector<BoneData> bones, std::vector<PartData> parts,
                           std::vector<Animation> animations, std::vector<MixPair> mixes, float defaultMix)
    : name_(std::move(name)),
      bones_(std::move(bones)),
      parts_(std::move(parts)),
      animations_(std::move(animations)),
      mixes_(std::move(mixes)),
      defaultMix_(defaultMix) {
  // Stable, so parts of equal order keep the sequence they were given in.
  std::stable_sort(parts_.begin(), parts_.end(),
                   [](const PartData& a, const PartData& b) { return a.order < b.order; });
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  auto it = std::find_if(animations_.begin(), animations_.end(),
                         [&](const Animation& a) { return a.Name() == name; });
  return it == animations_.end() ? nullptr : &*it;
}

float SkeletonData::Duration(std::string_view name) const {
  const Animation* a = FindAnimation(name);
  return a ? a->Duration() : 0.0f;
}

float SkeletonData::Mix(std::string_view from, std::string_view to) const {
  // Pairs are directed: an entry from walk to run says nothing about run to walk, which gets the
  // default unless it is listed too.
  auto it = std::find_if(mixes_.begin(), mixes_.end(),
                         [&](const MixPair& m) { return m.from == from && m.to == to; });
  return it == mixes_.end() ? defaultMix_ : it->duration;
}

std::vector<BoneTransform> SkeletonData::SetupPose() const {
  std::vector<BoneTransform> pose;
  pose.reserve(bones_.size());
  for (const BoneData& b : bones_) pose.push_back(b.setup);
  return pose;
}

}  // namespace eng
