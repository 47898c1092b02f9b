#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/BoneTransform.h"
#include "engine/skeleton/PartData.h"

namespace eng {

class BindContext;

// A rig: bones in setup pose, the parts drawn on them, named animations and crossfade times.
// Immutable once built; animators share it.
class SkeletonData {
 public:
  struct MixPair {
    std::string from, to;
    float duration = 0;
  };

  SkeletonData(std::string name, std::vector<BoneData> bones, std::vector<PartData> parts,
               std::vector<Animation> animations, std::vector<MixPair> mixes, float defaultMix);

  // Reads the rig from its JSON form, named after the context's file; errors throw ContentError
  // as "file: /json/pointer: message".
  static SkeletonData FromJson(const nlohmann::json& json, BindContext& ctx);

  const std::string& Name() const { return name_; }
  const std::vector<BoneData>& Bones() const { return bones_; }
  const std::vector<PartData>& Parts() const { return parts_; }
  const std::vector<Animation>& Animations() const { return animations_; }
  float DefaultMix() const { return defaultMix_; }

  // The first animation in stored order whose name matches exactly (case-sensitive), or nullptr.
  const Animation* FindAnimation(std::string_view name) const;
  // Duration in seconds of FindAnimation(name); 0 when there is none.
  float Duration(std::string_view name) const;
  // Crossfade seconds from one animation to another: the pair's own value, else the default.
  float Mix(std::string_view from, std::string_view to) const;

  std::vector<BoneTransform> SetupPose() const;

 private:
  std::string name_;
  std::vector<BoneData> bones_;
  std::vector<PartData> parts_;
  std::vector<Animation> animations_;
  std::vector<MixPair> mixes_;
  float defaultMix_;
};

}  // namespace eng
