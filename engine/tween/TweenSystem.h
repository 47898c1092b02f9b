#pragma once
#include <cstdint>
#include <variant>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/math/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PositionShake.h"
#include "engine/tween/ScaleTween.h"
#include "engine/tween/ShakeParams.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

// Runs the tweens of a world after the components ticked, so a tween's value is what is drawn.
// A tween whose object is destroyed ends silently. Tweens run on inactive objects too.
class TweenSystem : public System {
 public:
  // Eases obj's local scale from its current value to (target, target, target). Replaces any
  // scale tween obj already has, so two never fight over the scale.
  TweenHandle Scale(Object& obj, float target, float duration, Ease ease = Ease::OutQuad);
  // Shakes obj's local position around where it is now (or, when it is already shaking, around
  // the rest position of that shake, which this one replaces) and ends back there.
  TweenHandle Shake(Object& obj, const ShakeParams& params, Random& random);

  bool IsRunning(uint64_t id) const;
  void Kill(uint64_t id);

  // Called by the world once a frame; dt in seconds of game time.
  void LateTick(World& world, float dt) override;

 private:
  using Motion = std::variant<ScaleTween, PositionShake>;
  struct Tween {
    uint64_t id;
    Ref<Object> target;
    Motion motion;
  };

  // Puts `motion` on obj, in place of a tween of the same kind on the same object if there is one.
  template <class M>
  TweenHandle Run(Object& obj, M motion);
  template <class M>
  Tween* FindTween(const Object& obj);

  std::vector<Tween> tweens_;
  uint64_t nextId_ = 1;
};

}  // namespace eng
