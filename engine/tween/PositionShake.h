#pragma once
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/Vec.h"
#include "engine/tween/ShakeParams.h"

namespace eng {

// Displaces a position around `start` through a chain of random offsets in the x-y plane (the
// picture plane of this 2D game), drawn up front and joined by straight legs. It ends exactly on
// `start`, unrounded even when snapping.
class PositionShake {
 public:
  PositionShake(Vec3 start, const ShakeParams& params, Random& random);

  // Moves the clock on by dt seconds and returns the position at the new time.
  Vec3 Advance(float dt);
  Vec3 Value() const;
  bool Done() const { return elapsed_ >= duration_; }
  Vec3 Start() const { return start_; }

 private:
  struct Segment {
    Vec3 to;  // offset from start reached at the end of the segment
    float duration;
  };

  Vec3 start_;
  float duration_;
  bool snapping_;
  std::vector<Segment> segments_;
  float elapsed_ = 0;
};

}  // namespace eng
