/*
 * Keeps the running tweens in one list, at most one per object and kind of motion. Scale and Shake
 * read the starting state from the object and go through Run, which gives each tween a fresh id
 * for its handle. LateTick writes the new values and drops finished tweens in the same pass.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

namespace eng {

template <class M>
TweenSystem::Tween* TweenSystem::FindTween(const Object& obj) {
  for (Tween& t : tweens_)
    if (t.target.get() == &obj && std::holds_alternative<M>(t.motion)) return &t;
  return nullptr;
}

template <class M>
TweenHandle TweenSystem::Run(Object& obj, M motion) {
  const uint64_t id = nextId_++;
  // Overwriting the slot also changes its id, so a handle to the replaced tween turns inactive and
  // cannot kill the new one.
  if (Tween* same = FindTween<M>(obj))
    *same = Tween{id, Ref<Object>(&obj), std::move(motion)};
  else
    tweens_.push_back(Tween{id, Ref<Object>(&obj), std::move(motion)});
  return TweenHandle(Ref<Object>(&obj), id);
}

TweenHandle TweenSystem::Scale(Object& obj, float target, float duration, Ease ease) {
  return Run(obj, ScaleTween(obj.LocalScale(), target, duration, ease));
}

TweenHandle TweenSystem::Shake(Object& obj, const ShakeParams& params, Random& random) {
  // The current position may be displaced by the running shake; taking it as the rest position
  // would let repeated shakes drift away.
  const Tween* running = FindTween<PositionShake>(obj);
  const Vec3 rest = running ? std::get<PositionShake>(running->motion).Start() : obj.LocalPosition();
  return Run(obj, PositionShake(rest, params, random));
}

bool TweenSystem::IsRunning(uint64_t id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
}

void TweenSystem::Kill(uint64_t id) {
  std::erase_if(tweens_, [&](const Tween& t) { return t.id == id; });
}

void TweenSystem::LateTick(World&, float dt) {
  std::erase_if(tweens_, [dt](Tween& t) {
    Object* obj = t.target.get();
    if (!obj) return true;
    if (auto* scale = std::get_if<ScaleTween>(&t.motion)) {
      obj->SetLocalScale(scale->Advance(dt));
      // Tested after the value is written, so the last frame lands exactly on the target.
      return scale->Done();
    }
    auto& shake = std::get<PositionShake>(t.motion);
    obj->SetLocalPosition(shake.Advance(dt));
    return shake.Done();
  });
}

}  // namespace eng
