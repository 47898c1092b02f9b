#pragma once
#include <string>

#include "engine/skeleton/BoneTransform.h"

namespace eng {

// A bone of a rig in its setup pose. Bones are stored parents first, so a pose can be resolved
// to world transforms in one pass.
struct BoneData {
  std::string name;
  int parent = -1;  // index of the parent bone; -1 for a root
  BoneTransform setup;
  float length = 0;  // along the bone's local x axis
};

}  // namespace eng
