#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace eng {
class SkeletonAnimator;
}

// Stateless staging tools of the wave scripts.
class Util {
 public:
  Util() = delete;

  // Plays `ani` on track 0 of obj's skeleton animator, restarting it and crossfading from what
  // played before; sets the animator's time scale. mixDuration >= 0 replaces the crossfade time,
  // a negative one keeps the skeleton data's mix for the pair. The boy's run animations ("0/run",
  // "0/run 2") start the breathing loop, which an arriving move stops. std::logic_error when obj
  // has no skeleton animator.
  static void SetAni(eng::Object& obj, const std::string& ani, bool loop, float mixDuration, float timeScale);
  // Clears track 0 (the empty animation name); traced as "animclear".
  static void SetAniDefault(eng::Object& obj);
  // The animator-wide time scale, 1 = normal speed; traced as "animspeed".
  static void SetSpeedAni(eng::Object& obj, float speed);
  // Seconds of the first animation named exactly `nameAnimation`, ignoring the time scale; 0 when
  // the skeleton has none of that name.
  static float GetDurationAnimation(const eng::SkeletonAnimator& skeleton, const std::string& nameAnimation);

  // Faces obj the authored way (0) or mirrored (180) by putting `degree` into the y component of
  // its world rotation quaternion, which the engine normalises.
  static void SetTurnBack(eng::Object& obj, float degree);
  // Adds `degree` about obj's own z axis to its rotation; repeated calls accumulate.
  static void SetRotate(eng::Object& obj, float degree);
  static void SetScale(eng::Object& obj, float scale);

  // Awaitable: (int)(time * 1000) milliseconds, the product formed in float and truncated.
  static eng::Delay Delay(float time);
  // A frame routine for the caller to start on a component of its own: waits `time` seconds of
  // game time, then runs `callback` if there is one.
  static eng::Task Wait(float time, std::function<void()> callback);

  // One step of at most `speed` towards target, then, if arrived: stop the breathing loop and run
  // `action`. Called from a frame tick, so it runs the action on every call once arrived.
  static void MoveGameObject(eng::Object& current, const eng::Object& target, float speed,
                             const std::function<void()>& action);

  // Puts the screen-space `message` at the main camera's screen point of obj's position plus the
  // offsets (z = 0); traced as "bubble" with the text of the message's first UiText, if it has one.
  static void ShowMessage(const eng::Object& obj, eng::Object& message, float offsetX, float offsetY);

  // Hides every one of `pictures` and shows the one after `index` (the first after the last, or
  // for an index out of range); returns the index shown. `pictures` may not be empty.
  static int ShowNextPicture(const std::vector<eng::Ref<eng::Object>>& pictures, int index);
};
