/*
 * Composes each bone's scale, rotation and translation, in that order, with its parent's finished
 * transform.
 */
#include "engine/draw/BoneWorldTransforms.h"

namespace eng {

std::vector<Affine2> BoneWorldTransforms(const SkeletonData& rig, const std::vector<BoneTransform>& pose) {
  const auto& bones = rig.Bones();
  std::vector<Affine2> out;
  out.reserve(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const BoneTransform& t = i < pose.size() ? pose[i] : bones[i].setup;
    Affine2 local = Affine2::Translate({t.x, t.y}) * Affine2::Rotate(t.rotation) * Affine2::Scale({t.scaleX, t.scaleY});
    int parent = bones[i].parent;
    // A parent index that is negative or not yet resolved makes the bone a root.
    out.push_back(parent >= 0 && static_cast<size_t>(parent) < i ? out[parent] * local : local);
  }
  return out;
}

}  // namespace eng
