#pragma once

namespace eng {

// A bone's transform relative to its parent bone: position, rotation in degrees, scale.
struct BoneTransform {
  float x = 0, y = 0;
  float rotation = 0;
  float scaleX = 1, scaleY = 1;

  // Crossfade from a to b by alpha in [0, 1]; the rotation takes the shorter way round so a
  // blend between 170 and -170 degrees does not spin through 0.
  static BoneTransform Blend(const BoneTransform& a, const BoneTransform& b, float alpha);

  friend bool operator==(const BoneTransform&, const BoneTransform&) = default;
};

}  // namespace eng
