#pragma once
#include <vector>

#include "engine/draw/Affine2.h"
#include "engine/skeleton/BoneTransform.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

// Each bone's transform into the rig's own space (the animator object's local space), resolved
// from a pose of local transforms; bones are stored parents first, so one pass suffices. A pose
// shorter than the rig leaves the missing bones in their setup pose.
std::vector<Affine2> BoneWorldTransforms(const SkeletonData& rig, const std::vector<BoneTransform>& pose);

}  // namespace eng
