/*
 * Supplies the steps from which wave scripts are written: cards, progress bar, moves, animations,
 * sounds, changes of form and the result popup. Start runs the introduction only for the wave at
 * the stored index. An answer ends by going from ShowItem through an animation or a move to
 * ShowResult, which marks the owning level so that its cards stay away afterwards. Steps that act
 * on the scene go through RequireLive first and reach the rest of the game through its singletons.
 */
#include "game/waves/WaveMap.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "game/audio/AudioController.h"
#include "game/const/Common.h"
#include "game/core/Data.h"
#include "game/core/Gamemanager.h"
#include "game/waves/CameraShake.h"
#include "game/waves/LevelMap.h"
#include "game/waves/OptionController.h"
#include "game/waves/ProgressBarController.h"
#include "game/waves/Util.h"

namespace {

using Const::Common;

// Detached on purpose: they outlive the wave that started them, so the fail sound is never left
// playing and a puff (which stands outside the level) is never left in the scene.
eng::Task StopAfter(Common::AUDIOS clip, float seconds) {
  co_await Util::Delay(seconds);
  AudioController::Require().Stop(clip);
}

// Holds a handle instead of a reference, because the object can disappear during the delay; the
// handle is resolved only afterwards.
eng::Task DestroyAfter(eng::Ref<eng::Object> object, float seconds) {
  co_await Util::Delay(seconds);
  // A scene load may have taken the puff with it already.
  if (eng::Object* puff = object.get()) eng::World::Current().Destroy(*puff);
}

}  // namespace

void WaveMap::Start() {
  if (IsCurrentWave()) Introduction();
}

void WaveMap::ShowProgressBar() {
  RequireLive();
  ProgressBarController::Require().SetActive(true);
}

void WaveMap::HideProgressBar() {
  RequireLive();
  ProgressBarController::Require().SetActive(false);
}

void WaveMap::ShowOption() {
  RequireLive();
  // A late call is dropped without an error. A wave with no owning level has no such mark, so its
  // cards are shown.
  if (const LevelMap* level = OwningLevel(); level && level->ResultShown()) return;
  OptionController::Require().SetActive(true);
}

void WaveMap::HideOption() {
  RequireLive();
  OptionController::Require().SetActive(false);
}

void WaveMap::ShowItem() {
  RequireLive();
  world().trace().Write("item");
  Gamemanager::Require().ShowItemResult();
  AudioController& audio = AudioController::Require();
  // The state is PASS until a card is tapped, so an item shown before any tap gets the pass sound.
  if (OptionController::Require().GetState() != Common::WAVE_STATE::FAIL) {
    audio.Play(Common::AUDIOS::PASS, false, 1);
    return;
  }
  audio.Play(Common::AUDIOS::FAIL_CHOOSE1, false, 1);
  // Not awaited: ShowItem returns while the sound still plays, and the sound is cut after one
  // second.
  StopAfter(Common::AUDIOS::FAIL_CHOOSE1, 1);
}

void WaveMap::HideItem() {
  RequireLive();
  Gamemanager::Require().HideItem();
}

void WaveMap::ShowResult() {
  RequireLive();
  world().trace().Write("result");
  // Marked before the popup is asked for, so that a ShowOption call arriving in between already
  // finds the level closed.
  if (LevelMap* level = OwningLevel()) level->MarkResultShown();
  Gamemanager::Require().ShowPopup();
}

// The wait is the caller's `seconds`, not the animation's length; a shorter time brings the popup
// up while the animation still runs.
eng::Task WaveMap::EndWith(eng::Object& actor, std::string_view ani, bool loop, float seconds) {
  ShowItem();
  PlayAni(actor, ani, loop);
  co_await Util::Delay(seconds);
  ShowResult();
}

// An actor already standing at the flag needs no frame of movement, so the popup follows straight
// after the item.
eng::Task WaveMap::EndAt(eng::Ref<eng::Object> actor, eng::Ref<eng::Object> flag, float speed) {
  ShowItem();
  co_await Reach(actor, flag, speed);
  ShowResult();
}

void WaveMap::Move(GameObjectMoved request) {
  RequireLive();
  eng::Task routine = MoveRoutine(std::move(request));
  // A routine handed to an inactive owner would run on detached; it must end with the wave.
  if (!IsActiveAndEnabled()) {
    // Killing the routine gives up the rest of the move, along with an arrival action that is
    // still to come.
    routine.Kill();
    return;
  }
  StartRoutine(std::move(routine));
}

// Takes the request by value, so that handles and action stay alive in the coroutine across
// frames.
eng::Task WaveMap::MoveRoutine(GameObjectMoved request) {
  while (!eng::SamePoint(request.current->Position(), request.target->Position())) {
    // The step is the same on every frame: over a distance of 5 with a speed of 2, the object
    // stands at 2, 4 and 5. Arrival is noticed on the frame after the last step. The speed must be
    // above 0 unless the object is already there.
    request.current->SetPosition(
        eng::MoveTowards(request.current->Position(), request.target->Position(), request.speed));
    co_await eng::NextFrame();
  }
  // Stopped before the action runs, because the action may play a run animation that starts the
  // loop again; the other order would silence it.
  AudioController::Require().Stop(Common::AUDIOS::BREATHING);
  request.action();
}

void WaveMap::ShowSmoke(eng::Object& obj, int offsetTop, int offsetRight) {
  RequireLive();
  eng::TemplateRef smoke = Data::Require().Smoke();
  // Without a smoke template the caller simply carries on, with no puff.
  if (!smoke) return;
  const eng::Vec3 at = obj.Position();
  eng::Object& puff = eng::Instantiate(smoke);
  // The position is copied once, so the puff stays behind when the object moves on.
  puff.SetPosition({at.x + static_cast<float>(offsetRight), at.y + static_cast<float>(offsetTop), at.z});
  world().trace().Write("smoke", {{"x", puff.Position().x}, {"y", puff.Position().y}});
  DestroyAfter(eng::Ref<eng::Object>(&puff), 2);
}

void WaveMap::TurnInto(eng::Object& form, int smokeOffsetTop, int smokeOffsetRight) {
  RequireLive();
  const auto& list = forms.Value();
  // Tested before anything changes, so a wrong form throws while the old one is still showing.
  if (std::none_of(list.begin(), list.end(),
                   [&](const eng::Ref<eng::Object>& f) { return f.get() == &form; }))
    throw std::logic_error("'" + form.Name() + "' is not one of the forms of wave '" + object().Name() + "'");
  // Only visibility changes hands, not position: the new form appears where it stands, so a caller
  // places it first, as BoyWave::BackToBoy does.
  Show(form);
  for (const eng::Ref<eng::Object>& other : list)
    if (other.get() != &form) Hide(*other);
  ShowSmoke(form, smokeOffsetTop, smokeOffsetRight);
  Play(Common::AUDIOS::TRANSFIGURE, false, 0.1f);
}

LevelMap* WaveMap::OwningLevel() const {
  // The climb begins at the wave's own object, so a level on that same object counts and the
  // nearest one wins.
  for (eng::Object* o = &object(); o; o = o->Parent())
    if (auto* level = o->GetComponent<LevelMap>()) return level;
  return nullptr;
}

int WaveMap::WaveIndex() const {
  const LevelMap* level = OwningLevel();
  return level ? level->IndexOf(*this) : -1;
}

// A wave that has no level, or is not in its list, has index -1 and so never matches a stored
// index of 0 or more.
bool WaveMap::IsCurrentWave() const { return WaveIndex() == Data::Require().IndexWave(); }

eng::Object& WaveMap::MainCamera() const {
  RequireLive();
  eng::Camera* camera = eng::Camera::Main(world());
  if (!camera) throw std::logic_error("the scene has no main camera");
  return camera->object();
}

void WaveMap::PlaceAt(eng::Object& obj, const eng::Object& flag) {
  RequireLive();
  obj.SetPosition(flag.Position());
}

void WaveMap::MoveTo(eng::Object& obj, eng::Object& flag, float factor, std::function<void()> onArrive) {
  // The frame time is read once, here: at 0.02 s and a factor of 2 the object moves 0.04 units per
  // frame to the end, even if later frames take longer.
  Move(GameObjectMoved(&obj, &flag, world().DeltaTime() * factor, std::move(onArrive)));
}

// The awaitable counterpart of MoveTo, with the same fixed step: the calling task resumes on
// arrival, so what follows needs no callback.
eng::Task WaveMap::Reach(eng::Ref<eng::Object> obj, eng::Ref<eng::Object> flag, float factor) {
  const float step = world().DeltaTime() * factor;
  while (!eng::SamePoint(obj->Position(), flag->Position())) {
    // Asked again for every step, since the scene may have changed while the task waited for the
    // next frame.
    RequireLive();
    obj->SetPosition(eng::MoveTowards(obj->Position(), flag->Position(), step));
    co_await eng::NextFrame();
  }
  Stop(Common::AUDIOS::BREATHING);
}

eng::Task WaveMap::Say(eng::Ref<eng::Object> speaker, eng::Ref<eng::Object> bubble, float offsetX,
                       float offsetY, float seconds) {
  Show(*bubble);
  // The bubble is placed once and does not follow a speaker who moves during the wait.
  Util::ShowMessage(*speaker, *bubble, offsetX, offsetY);
  co_await Util::Delay(seconds);
  Hide(*bubble);
}

void WaveMap::Push(eng::Object& obj, float up, float right) {
  RequireLive();
  eng::Rigidbody2D* body = &Need<eng::Rigidbody2D>(obj);
  // Both directions come from the wave's own object, so turning `obj` does not turn the push. In
  // an unrotated wave, up 3 and right 2 add the forces (0, 3) and (2, 0).
  const eng::Vec3 u = object().Up();
  const eng::Vec3 r = object().Right();
  body->AddForce({u.x * up, u.y * up});
  body->AddForce({r.x * right, r.y * right});
}

void WaveMap::SetGravity(eng::Object& obj, float scale) {
  RequireLive();
  Need<eng::Rigidbody2D>(obj).SetGravityScale(scale);
}

void WaveMap::Show(eng::Object& obj) {
  RequireLive();
  obj.SetActive(true);
  world().trace().Write("active", {{"object", obj.Name()}, {"active", true}});
}

void WaveMap::Hide(eng::Object& obj) {
  RequireLive();
  obj.SetActive(false);
  world().trace().Write("active", {{"object", obj.Name()}, {"active", false}});
}

// Parent for spawned objects: the level rather than the wave, so they are not tied to the wave's
// own object; a wave without a level uses itself.
eng::Object& WaveMap::LevelRoot() const {
  LevelMap* level = OwningLevel();
  return level ? level->object() : object();
}

eng::Object& WaveMap::Spawn(const eng::TemplateRef& t) {
  RequireLive();
  return eng::Instantiate(t, &LevelRoot());
}

eng::Object& WaveMap::Spawn(std::string name, eng::Vec3 at) {
  RequireLive();
  eng::Object& obj = world().CreateObject(std::move(name), &LevelRoot());
  // Set after parenting and in world space, so the level's own position is not added to `at`.
  obj.SetPosition(at);
  return obj;
}

void WaveMap::Shake(eng::Object& obj, const eng::ShakeParams& params) {
  RequireLive();
  world().GetSystem<eng::TweenSystem>().Shake(obj, params, world().random());
}

void WaveMap::Play(AUDIOS clip, bool loop, float volume) {
  RequireLive();
  AudioController::Require().Play(clip, loop, volume);
}

void WaveMap::PlayOwnSound(eng::Object& obj) {
  RequireLive();
  Need<eng::AudioSource>(obj).Play();
}

void WaveMap::Stop(AUDIOS clip) {
  RequireLive();
  AudioController::Require().Stop(clip);
}

void WaveMap::Pause(AUDIOS clip) {
  RequireLive();
  AudioController::Require().Pause(clip);
}

CameraShake& WaveMap::MainCameraShake() const {
  eng::Camera* camera = eng::Camera::Main(world());
  // A missing camera and a camera without the component lead to the same exception.
  CameraShake* shake = camera ? camera->object().GetComponent<CameraShake>() : nullptr;
  if (!shake) throw std::logic_error("the main camera has no CameraShake");
  return *shake;
}

void WaveMap::ShakeCamera() {
  RequireLive();
  MainCameraShake().Shake();
}

void WaveMap::StopShakeCamera() {
  RequireLive();
  MainCameraShake().StopShake();
}

void WaveMap::ChangeAmount(float amount) {
  RequireLive();
  MainCameraShake().ChangeAmount(amount);
}

void WaveMap::NextWave() {
  RequireLive();
  Gamemanager::Require().NextWave();
}

void WaveMap::PlayAni(eng::Object& obj, std::string_view ani, bool loop) {
  RequireLive();
  // The -1 keeps the skeleton's own crossfade, and the 1 resets the time scale, so a speed set
  // earlier through SetSpeedAni does not carry over into the new animation.
  Util::SetAni(obj, std::string(ani), loop, -1, 1);
}
