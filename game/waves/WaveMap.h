#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/Factory.h"
#include "engine/content/Field.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/tween/ShakeParams.h"
#include "game/const/Boy2.h"
#include "game/const/Common.h"
#include "game/waves/GameObjectMoved.h"
#include "game/waves/Util.h"

class CameraShake;
class LevelMap;

// Base of every wave script. The script overrides PassSequence and FailSequence and stages them
// with the protected operations below; its content fields are members that declare themselves
// (ENG_OBJECTS, eng::Field), and its source file registers it (a `const eng::Registered<Wave1>`
// under the class). Sequences that await Util::Delay are not tied to the
// wave: they wake after their wait even when the level has been destroyed meanwhile, and every
// operation below acts for its wave, so the first one they reach then ends them (quietly, before
// anything game-wide is touched). Move routines belong to the wave and end with it.
//
// Every wave of a level exists from the level's creation; only the current one (IsCurrentWave)
// plays its introduction, the others wait until the wave before them hands over.
class WaveMap : public eng::Component, public eng::FieldOwner {
 public:
  using AUDIOS = Const::Common::AUDIOS;
  // The boy's animations by rig, which every wave plays.
  using Boy = Const::Boy2;
  using Objects = eng::Field<std::vector<eng::Ref<eng::Object>>>;

  // The player's answer for this wave, forwarded by LevelMap: the script's pass sequence.
  virtual void OnPass() { PassSequence(); }
  // The script's fail sequence.
  virtual void OnFail() { FailSequence(); }

 protected:
  // Runs the introduction when this is the stored wave (the level was entered at it).
  void Start() override;
  // The wave's introduction: what plays before its cards show.
  virtual eng::Task Introduction() { co_return; }
  virtual eng::Task PassSequence() { co_return; }
  virtual eng::Task FailSequence() { co_return; }

  // Plays `ani` on obj with the skeleton data's mix and normal speed, as the level scripts do.
  void PlayAni(eng::Object& obj, std::string_view ani, bool loop);
  void ShowProgressBar();
  void HideProgressBar();
  // Shows the cards; nothing once this level has asked for its result popup.
  void ShowOption();
  void HideOption();
  // Marks the result on the bar and the tapped card and plays the pass or fail sound; the fail
  // sound is stopped 1 s later by a detached task.
  void ShowItem();
  // Hides the bar and the cards.
  void HideItem();
  // Asks the game manager for the result popup.
  void ShowResult();
  // An answer's last steps: the result marked, `actor` playing `ani`, and `seconds` later the popup.
  eng::Task EndWith(eng::Object& actor, std::string_view ani, bool loop, float seconds);
  // The same with a move: the result marked, `actor` goes to `flag`, and the popup shows when it is there.
  eng::Task EndAt(eng::Ref<eng::Object> actor, eng::Ref<eng::Object> flag, float speed);
  // Starts a frame routine owned by this wave that walks request.current to request.target by
  // request.speed a frame, then stops the breathing loop and runs request.action. The first pass
  // runs inside this call, so an object already there runs the action at once; otherwise the
  // action runs in the frame after the one that arrived. The routine ends without the action if
  // this wave's object is destroyed or deactivated first.
  void Move(GameObjectMoved request);
  // A smoke puff at obj's position now plus the offsets (world units), destroyed 2 s later.
  void ShowSmoke(eng::Object& obj, int offsetTop, int offsetRight);
  // The boy turns into `form`, one of this wave's forms: it is shown, the other forms hidden in
  // their order, a smoke puff put at the offsets from it (world units) and the transfigure sound
  // played. std::logic_error for an object that is not one of the forms.
  void TurnInto(eng::Object& form, int smokeOffsetTop = 1, int smokeOffsetRight = 0);

  // ---- staging helpers shared by the level scripts

  // This wave's position in its level's wave list; -1 when no level lists it.
  int WaveIndex() const;
  // The wave at the stored wave index: the one whose cards are loaded.
  bool IsCurrentWave() const;
  // The main camera's object (std::logic_error when the scene has none).
  eng::Object& MainCamera() const;
  // Puts obj where flag stands.
  void PlaceAt(eng::Object& obj, const eng::Object& flag);
  // A Move towards flag with a step of this frame's duration times `factor`.
  void MoveTo(
      eng::Object& obj, eng::Object& flag, float factor, std::function<void()> onArrive = [] {});
  // The same move as a step of a sequence: `co_await Reach(boy, flag, speedBoyRun);` goes on in the
  // frame a Move would run its action. Awaited from a routine of this wave it ends with the wave.
  eng::Task Reach(eng::Ref<eng::Object> obj, eng::Ref<eng::Object> flag, float factor);
  // A speech bubble beside `speaker` for `seconds`: shown at the offsets from it (Util::ShowMessage),
  // then hidden; a step of a sequence.
  eng::Task Say(eng::Ref<eng::Object> speaker, eng::Ref<eng::Object> bubble, float offsetX, float offsetY,
                float seconds);
  // Two forces on obj's body, once each: `up` along this wave object's up direction, then `right`
  // along its right direction.
  void Push(eng::Object& obj, float up, float right);
  void SetGravity(eng::Object& obj, float scale);
  // Shows or hides a scene object, in the trace as `active`.
  void Show(eng::Object& obj);
  void Hide(eng::Object& obj);
  // An instance of `t` under this wave's level, so that it goes with the level.
  eng::Object& Spawn(const eng::TemplateRef& t);
  // An empty object named `name` at world position `at` under this wave's level.
  eng::Object& Spawn(std::string name, eng::Vec3 at);
  // Shakes obj's position with the tweening system.
  void Shake(eng::Object& obj, const eng::ShakeParams& params);
  // obj's component C (std::logic_error naming both when it has none).
  template <class C>
  static C& Need(eng::Object& obj) {
    if (C* c = obj.GetComponent<C>()) return *c;
    throw std::logic_error("object '" + obj.Name() + "' has no " + std::string(eng::TypeName<C>()));
  }
  void Play(AUDIOS clip, bool loop = false, float volume = 1);
  // Plays obj's own AudioSource (std::logic_error when it has none); it stops with its object, so
  // it never outlives the level.
  void PlayOwnSound(eng::Object& obj);
  void Stop(AUDIOS clip);
  void Pause(AUDIOS clip);

  // The main camera's CameraShake (std::logic_error when it has none).
  virtual void ShakeCamera();
  virtual void StopShakeCamera();
  virtual void ChangeAmount(float amount);
  // Next wave, or the next level after the last wave.
  virtual void NextWave();

 private:
  // The shapes the boy takes in this wave (himself among them), as its content lists them.
  Objects forms{this, "forms"};

  eng::Task MoveRoutine(GameObjectMoved request);
  CameraShake& MainCameraShake() const;
  LevelMap* OwningLevel() const;
  eng::Object& LevelRoot() const;
};
