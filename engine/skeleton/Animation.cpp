/*
 * Samples each bone's keyframes at a given time and layers the result onto a pose.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>

namespace eng {

namespace {

float Lerp(float a, float b, float alpha) { return a + (b - a) * alpha; }

// Plain interpolation, not the shortest way round: a key pair 0 -> 360 is an authored full spin.
Animation::Key Sample(const std::vector<Animation::Key>& keys, float time) {
  // Finds the first key later than time, so a time exactly on a key starts from that key with
  // alpha 0. The list must not be empty.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Animation::Key& k) { return t < k.time; });
  if (next == keys.begin()) return keys.front();
  if (next == keys.end()) return keys.back();
  const Animation::Key& a = *(next - 1);
  const Animation::Key& b = *next;
  // Strictly increasing times keep the divisor above zero. Between keys at 0 and 2, time 0.5 gives
  // 0.25, so 0 -> 360 yields 90.
  const float alpha = (time - a.time) / (b.time - a.time);
  return {time,
          Lerp(a.rotation, b.rotation, alpha),
          Lerp(a.x, b.x, alpha),
          Lerp(a.y, b.y, alpha),
          Lerp(a.scaleX, b.scaleX, alpha),
          Lerp(a.scaleY, b.scaleY, alpha)};
}

}  // namespace

Animation::Animation(std::string name, float duration, std::vector<BoneTrack> tracks)
    : name_(std::move(name)), duration_(duration), tracks_(std::move(tracks)) {}

void Animation::Apply(float time, std::vector<BoneTransform>& pose) const {
  for (const BoneTrack& track : tracks_) {
    if (track.keys.empty()) continue;
    const Key k = Sample(track.keys, time);
    // The bone index is used unchecked and must lie within the pose. Offsets accumulate, so start
    // each call from a fresh setup pose.
    BoneTransform& t = pose[track.bone];
    t.x += k.x;
    t.y += k.y;
    t.rotation += k.rotation;
    t.scaleX *= k.scaleX;
    t.scaleY *= k.scaleY;
  }
}

}  // namespace eng
