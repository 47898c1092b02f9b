/*
 * Plays a wave in which the doctors raise the alarm, the guards run in and the boy is cornered,
 * then one of two endings. Timed sequences raise flags and Tick moves whatever the flags name. Two
 * arrivals drive the story on: security3 at the meeting point starts BoySequence, and the boy at
 * his stop brings up the cards through BoyCornered. PassSequence and FailSequence, called from
 * outside this class, both reach ShowResult after a fixed wait, not on an arrival. The table in
 * Runners serves twice, for the run in and for the run after the wrong answer.
 */
#include "game/levels/level02/Wave1.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/math/Vec.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioController.h"
#include "game/const/Doctor.h"
#include "game/const/Gecko.h"
#include "game/const/Rhino.h"
#include "game/const/Security.h"

namespace Map2::Level2 {

namespace {

constexpr float kShakeAmount = 0.04f;
// The follow move of the camera has a fixed speed of its own, in units per second.
constexpr float kSpeedCameraMove = 1;

}  // namespace

// security1 tests doctor1's x, not its own: it heads for its own place as soon as the doctor has
// reached the meeting point, wherever it is itself.
const std::vector<Wave1::Runner>& Wave1::Runners() {
  // The entries are pointers to members, so one table serves any instance, and being static it
  // outlives the callbacks that hold references into it. Order counts: doctor1 is stepped before
  // security1 tests his position in the same frame. Only security3 carries true, so the group's
  // arrival starts BoySequence once.
  static const std::vector<Runner> runners = {
      {&Wave1::isDoctor1Run, &Wave1::doctor1, &Wave1::doctor1, &Wave1::speedDoctor,
       &Wave1::flagStopDoctor1Run2, false},
      {&Wave1::isSecurity1Run, &Wave1::security1, &Wave1::doctor1, &Wave1::speedSecurity,
       &Wave1::flagStopSecurity1Run, false},
      {&Wave1::isSecurity2Run, &Wave1::security2, &Wave1::security2, &Wave1::speedSecurity,
       &Wave1::flagStopSecurity2Run, false},
      {&Wave1::isSecurity3Run, &Wave1::security3, &Wave1::security3, &Wave1::speedSecurity,
       &Wave1::flagStopSecurity3Run, true},
  };
  return runners;
}

Wave1::Wave1() {
  Expose("ChangeAnimal", [this] { ChangeAnimal(); });
}

void Wave1::Awake() {
  const std::string where = "Level 2 wave on '" + object().Name() + "': ";
  if (cameras.size() < 2) throw std::logic_error(where + "cameras needs the boy's and the doctors' views");
  if (animals.empty()) throw std::logic_error(where + "animals needs at least one picture");
  for (const auto* list : {&cameras, &animals})
    for (const eng::Ref<eng::Object>& entry : *list)
      if (!entry) throw std::logic_error(where + "cameras and animals must name objects");
  // Checked on waking because the sound is first needed in FailSequence, long after the level has
  // started.
  if (!rhino->GetComponent<eng::AudioSource>())
    throw std::logic_error(where + "the rhinoceros has no AudioSource");
}

void Wave1::Start() {
  boy->SetPosition(flagBoyPosition->Position());
  // View 1 is the doctors'; BoySequence later cuts to view 0, the boy's.
  ChangeToCamera(1);
  DoctorsSequence();
  HideItem();
  InvokeRepeating("ChangeAnimal", 0, 1);
}

void Wave1::Tick(float dt) {
  if (isBoyRun) Util::MoveGameObject(*boy, *flagStopBoyRun, speedBoyRun * dt, [this] { BoyCornered(); });
  for (const Runner& r : Runners()) StepRunner(r, dt);
  // The run-out flags stay set: once arrived, every frame stops the breathing loop again.
  for (const auto& [flag, guard] :
       {std::pair{isSecurity1RunOut.Value(), &security1}, std::pair{isSecurity2RunOut.Value(), &security2},
        std::pair{isSecurity3RunOut.Value(), &security3}})
    if (flag) Util::MoveGameObject(**guard, *flagStopRunOut, speedSecurity * dt, [] {});
  if (isBoyRunOut) Util::MoveGameObject(*boy, *flagStopRunOut, speedBoyRun * dt, [] {});
  // The camera does not track the boy: it goes to a goal of its own while he runs. MoveTowards
  // does not overshoot, so the positions do meet and the flag is lowered.
  if (isCameraMoveWithBoy) {
    eng::Object& camera = MainCamera();
    const eng::Vec3 goal = flagStopCameraMoveWithBoy->Position();
    camera.SetPosition(eng::MoveTowards(camera.Position(), goal, kSpeedCameraMove * dt));
    if (eng::SamePoint(camera.Position(), goal)) isCameraMoveWithBoy = false;
  }
}

void Wave1::StepRunner(const Runner& r, float dt) {
  if (!(this->*r.flag)) return;
  eng::Object& runner = *(this->*r.runner);
  const float step = this->*r.speed * dt;
  // Only x decides the leg. With the meeting point at x = 3, a tested object at 1 sends the runner
  // to the meeting point, and one at exactly 3 sends it to its own place. The first arrival lowers
  // the flag, so the second leg normally waits until FailSequence raises it again.
  if ((this->*r.tested)->Position().x < flagStopDoctor1Run->Position().x) {
    Util::MoveGameObject(runner, *flagStopDoctor1Run, step, [this, &r, &runner] {
      // Arrival allows a gap below the epsilon; settle exactly on the meeting point so that the
      // next run of this runner (after the wrong answer) tests as "not left of it" and takes its
      // second leg instead of arriving here again.
      runner.SetPosition(flagStopDoctor1Run->Position());
      this->*r.flag = false;
      if (r.startsBoySequence) BoySequence();
    });
    return;
  }
  Util::MoveGameObject(runner, *(this->*r.ownPlace), step, [this, &r, &runner] {
    this->*r.flag = false;
    PlayAni(runner, Const::Security::IDLE, true);
  });
}

void Wave1::ShakeCamera() {
  // The amount is set before the base class starts the shake, so this wave shakes by its own
  // strength.
  ChangeAmount(kShakeAmount);
  WaveMap::ShakeCamera();
}

// ---- operations

void Wave1::ChangeToCamera(int index) { PlaceAt(MainCamera(), *cameras[static_cast<size_t>(index)]); }

void Wave1::ChangeAnimal() { indexAnimal = Util::ShowNextPicture(animals, indexAnimal); }

// ---- sequences

void Wave1::BoyCornered() {
  // Lowered first, so that the cards are brought up once and not on every frame he stands at the
  // stop.
  isBoyRun = false;
  PlayAni(*boy, Boy::M20::AFRAID3, true);
  ShowProgressBar();
  ShowOption();
}

eng::Task Wave1::DoctorsSequence() {
  co_await Util::Delay(1);
  PlayAni(*doctor1, Const::Doctor::SHOUT, false);
  Util::SetTurnBack(*doctor2, 0);
  co_await Util::Delay(1);
  Show(*messageDoctor1);
  Util::ShowMessage(*doctor1, *messageDoctor1, 0.5f, 2);
  PlayAni(*doctor2, Const::Doctor::SHOUT, true);
  // The guards set off 3 s before doctor1, whose flag is raised at the end of this sequence.
  isSecurity1Run = true;
  isSecurity2Run = true;
  isSecurity3Run = true;
  co_await Util::Delay(1);
  PlayAni(*doctor1, Const::Doctor::IDLE, true);
  co_await Util::Delay(2);
  Hide(*messageDoctor1);
  PlayAni(*doctor1, Const::Doctor::WALK, true);
  isDoctor1Run = true;
}

eng::Task Wave1::BoySequence() {
  ChangeToCamera(0);
  co_await Util::Delay(1);
  Show(*messageBoy);
  Util::ShowMessage(*boy, *messageBoy, -0.5f, 1.5f);
  co_await Util::Delay(1);
  Util::SetTurnBack(*boy, 0);
  Hide(*messageBoy);
  PlayAni(*boy, Boy::M20::RUN, true);
  // He and the camera start in the same frame; his arrival leads to BoyCornered, while the
  // camera's only ends its own move.
  isBoyRun = true;
  isCameraMoveWithBoy = true;
}

eng::Task Wave1::PassSequence() {
  TurnInto(*geckoGreen);
  co_await Util::Delay(1);
  Hide(*geckoGreen);
  Show(*geckoBlue);
  PlayAni(*geckoBlue, Const::Gecko::FADE_OUT, false);
  // The guards leave half a second apart, and the gate turns green 2 s after the last one has set
  // off.
  isSecurity1RunOut = true;
  co_await Util::Delay(0.5f);
  isSecurity2RunOut = true;
  co_await Util::Delay(0.5f);
  isSecurity3RunOut = true;
  co_await Util::Delay(2);
  Hide(*gateRed);
  Show(*gateGreen);
  co_await Util::Delay(3);
  ShowItem();
  // He is set back one unit in x before he reappears, from 5 to 4 for example, and runs out from
  // there.
  eng::Vec3 at = boy->Position();
  at.x -= 1;
  boy->SetPosition(at);
  TurnInto(*boy);
  isBoyRunOut = true;
  PlayAni(*boy, Boy::M20::RUN_SMILE, true);
  co_await Util::Delay(3);
  ShowResult();
}

eng::Task Wave1::FailSequence() {
  TurnInto(*rhino);
  co_await Util::Delay(1);
  PlayAni(*rhino, Const::Rhino::ATTACK, true);
  co_await Util::Delay(0.1f);
  PlayOwnSound(*rhino);
  ShakeCamera();
  co_await Util::Delay(1.5f);
  Show(*electricRhino);
  ShowItem();
  Play(AUDIOS::ELECTRIC, false, 1);
  PlayAni(*rhino, Const::Rhino::DIE, true);
  co_await Util::Delay(0.1f);
  Show(*smokeFire);
  StopShakeCamera();
  co_await Util::Delay(1.5f);
  Hide(*electricRhino);
  TurnInto(*boy);
  Util::SetTurnBack(*boy, 0);
  PlayAni(*boy, Boy::M20::ELECTRIC_DIE, true);
  Show(*electricBoy);
  // The guards and the doctor run again. Each was settled exactly on the meeting point, so
  // StepRunner now picks the second leg and sends each to its own place. The result comes 3 s
  // later whether or not they have arrived.
  isDoctor1Run = true;
  isSecurity1Run = true;
  isSecurity2Run = true;
  isSecurity3Run = true;
  co_await Util::Delay(3);
  ShowResult();
}

// Built during static initialisation, so no code calls it by name. A namespace-scope const has
// internal linkage, so another source file of this namespace can use the same name.
const eng::Registered<Wave1> registered;

}  // namespace Map2::Level2
