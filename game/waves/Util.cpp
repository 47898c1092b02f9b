/*
 * Animates, turns, scales and moves scene objects for the wave scripts, and places message
 * bubbles. The functions that drive an animator by object find it through one helper, which throws
 * when there is none, and trace what they did. Breathing links two of the functions: SetAni starts
 * the loop for a run animation, and MoveGameObject stops it on arrival.
 */
#include "game/waves/Util.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/ui/UiText.h"
#include "game/audio/AudioController.h"
#include "game/const/Common.h"

namespace {

using Const::Common;

eng::SkeletonAnimator& AnimatorOf(eng::Object& obj) {
  auto* animator = obj.GetComponent<eng::SkeletonAnimator>();
  if (!animator) throw std::logic_error("object '" + obj.Name() + "' has no skeleton animator");
  return *animator;
}

}  // namespace

void Util::SetAni(eng::Object& obj, const std::string& ani, bool loop, float mixDuration, float timeScale) {
  eng::SkeletonAnimator& animator = AnimatorOf(obj);
  eng::TrackEntry* entry = animator.SetAnimation(ani, loop);
  animator.SetTimeScale(timeScale);
  // Zero counts as a crossfade time of its own, so only a negative value means "leave it"; a null
  // entry has nothing to set.
  if (entry && mixDuration >= 0) entry->SetMixDuration(mixDuration);
  obj.world().trace().Write("anim", {{"object", obj.Name()},
                                     {"name", ani},
                                     {"loop", loop},
                                     {"mix", mixDuration},
                                     {"timeScale", timeScale}});
  // The names must match exactly, so a new run animation stays silent until it is added here. Only
  // these names make SetAni need an AudioController.
  if (ani == "0/run" || ani == "0/run 2")
    AudioController::Require().Play(Common::AUDIOS::BREATHING, true, 0.2f);
}

void Util::SetAniDefault(eng::Object& obj) {
  AnimatorOf(obj).SetAnimationName("");
  obj.world().trace().Write("animclear", {{"object", obj.Name()}});
}

void Util::SetSpeedAni(eng::Object& obj, float speed) {
  AnimatorOf(obj).SetTimeScale(speed);
  obj.world().trace().Write("animspeed", {{"object", obj.Name()}, {"timeScale", eng::Trace::Number(speed)}});
}

float Util::GetDurationAnimation(const eng::SkeletonAnimator& skeleton, const std::string& nameAnimation) {
  // A skeleton without data also gives 0, so a caller that waits for the result does not wait at
  // all.
  return skeleton.Data() ? skeleton.Data()->Duration(nameAnimation) : 0.0f;
}

void Util::SetTurnBack(eng::Object& obj, float degree) {
  eng::Quat q = obj.Rotation();
  // The value is a raw quaternion component, not an angle. From an unturned object, 180 gives (0,
  // 180, 0, 1), which normalised is a turn of about 179.4 degrees around y; 90 would give about
  // 178.7, not a quarter turn.
  q.y = degree;
  obj.SetRotation(q);
}

void Util::SetRotate(eng::Object& obj, float degree) {
  obj.SetLocalRotation(obj.LocalRotation() * eng::Quat::AxisAngle({0, 0, 1}, degree));
}

void Util::SetScale(eng::Object& obj, float scale) { obj.SetLocalScale({scale, scale, scale}); }

// Fractions of a millisecond are lost: 1.5 gives 1500 ms, 0.0019 gives 1 ms, and anything below
// 0.001 gives 0.
eng::Delay Util::Delay(float time) { return eng::Delay(static_cast<int>(time * 1000.0f)); }

// The callback is taken by value so that it lives in the coroutine's own frame during the wait; a
// reference could dangle by then.
eng::Task Util::Wait(float time, std::function<void()> callback) {
  co_await eng::WaitSeconds(time);
  if (callback) callback();
}

void Util::MoveGameObject(eng::Object& current, const eng::Object& target, float speed,
                          const std::function<void()>& action) {
  current.SetPosition(eng::MoveTowards(current.Position(), target.Position(), speed));
  if (!eng::SamePoint(current.Position(), target.Position())) return;
  AudioController::Require().Stop(Common::AUDIOS::BREATHING);
  // `action` must hold something, as calling an empty std::function throws std::bad_function_call.
  action();
}

void Util::ShowMessage(const eng::Object& obj, eng::Object& message, float offsetX, float offsetY) {
  eng::Camera* camera = eng::Camera::Main(obj.world());
  if (!camera) throw std::logic_error("ShowMessage needs a main camera");
  eng::Vec3 p = obj.Position();
  message.SetPosition(camera->WorldToScreenPoint({p.x + offsetX, p.y + offsetY, 0}));
  eng::Trace::Fields fields{{"object", obj.Name()}};
  if (const auto* text = message.GetComponentInChildren<eng::UiText>()) fields["text"] = text->Text();
  obj.world().trace().Write("bubble", std::move(fields));
}

int Util::ShowNextPicture(const std::vector<eng::Ref<eng::Object>>& pictures, int index) {
  // Hiding comes before showing, so that a list of one picture ends with that picture visible.
  for (const eng::Ref<eng::Object>& picture : pictures) picture->SetActive(false);
  // With 3 pictures, 0 leads to 1 and 2 wraps to 0; -1 also leads to 0, which makes it a usable
  // "none shown yet".
  int next = index + 1;
  if (next < 0 || static_cast<size_t>(next) >= pictures.size()) next = 0;
  pictures[static_cast<size_t>(next)]->SetActive(true);
  return next;
}
