#pragma once
#include <string>
#include <vector>

#include "engine/skeleton/BoneTransform.h"

namespace eng {

// A named animation: per bone, keyframes of offsets from the setup pose, interpolated linearly.
class Animation {
 public:
  // Offsets from the setup pose at `time`: rotation and translation add, scale multiplies.
  struct Key {
    float time = 0;
    float rotation = 0;
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
  };
  // Keys of one bone, in strictly increasing time.
  struct BoneTrack {
    int bone = 0;
    std::vector<Key> keys;
  };

  Animation(std::string name, float duration, std::vector<BoneTrack> tracks);

  const std::string& Name() const { return name_; }
  float Duration() const { return duration_; }
  const std::vector<BoneTrack>& Tracks() const { return tracks_; }

  // Applies the animation at `time` seconds on top of `pose`, which holds the setup pose of every
  // bone. Before the first key a track holds its first key, after the last its last.
  void Apply(float time, std::vector<BoneTransform>& pose) const;

 private:
  std::string name_;
  float duration_;
  std::vector<BoneTrack> tracks_;
};

}  // namespace eng
