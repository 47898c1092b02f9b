/*
 * Plays the wave as a chain of timed sequences and moves. A sequence raises a move flag, Tick
 * steps that move each frame, and the arrival lowers the flag and starts what comes next: the
 * shadow's walk, the doctors, the machine, the walk through their room, the run to the laser.
 * There the chain halts at the cards, and PassSequence or FailSequence, called from outside this
 * class, carries it on to ShowResult. An arrival has to lower its flag before its first wait, or
 * the next frame would arrive again.
 */
#include "game/levels/level01/Wave1.h"

#include <stdexcept>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioController.h"
#include "game/const/Doctor.h"
#include "game/const/Mosquito.h"
#include "game/const/Mouse.h"
#include "game/core/Data.h"
#include "game/core/Gamemanager.h"
#include "game/effects/Dark.h"
#include "game/effects/Flickering.h"

namespace Map2::Level1 {

namespace {

// The boy's walk into the doctors' room has a fixed speed of its own.
constexpr float kSpeedBoyWalkNextScene = 1;

}  // namespace

Wave1::Wave1() {
  // Start passes this very string to InvokeRepeating, so the two spellings must agree.
  Expose("ChangeAnimal", [this] { ChangeAnimal(); });
  Expose("SkipIntroduction", [this] { SkipIntroduction(); });
}

void Wave1::Awake() {
  const std::string where = "Level 1 wave on '" + object().Name() + "': ";
  // ChangeToCamera indexes the list without a check and is called with 0, 1 and 2, hence at least
  // three entries.
  if (cameras.size() < 3)
    throw std::logic_error(where + "cameras needs the opening, doctors' and laser views");
  if (animals.empty()) throw std::logic_error(where + "animals needs at least one picture");
  for (const auto* list : {&cameras, &animals})
    for (const eng::Ref<eng::Object>& entry : *list)
      if (!entry) throw std::logic_error(where + "cameras and animals must name objects");
}

bool Wave1::AnyMoveRunning() const {
  return isMoveBoyShadow || isBoyWalk || isBoyRun || isBoyWalkNextScene || isMosquitoFly || isBoyRun2 ||
         isBoyJump;
}

void Wave1::Start() {
  // There are two ways into the chain: the opening begins with the shadow's walk, while the replay
  // joins at the run, whose arrival is LaserSequence.
  if (!Gamemanager::Require().IsSkipBeforeWave1()) {
    ChangeToCamera(0);
    boyShadow->SetPosition(flagBoyShadowPosition->Position());
    Show(*boyShadow);
    isMoveBoyShadow = true;
    HideItem();
    InvokeRepeating("ChangeAnimal", 0, 1);
    if (skip && IntroductionSeen()) skip->SetActive(true);
    return;
  }
  // The replay after a game over skips the opening: the boy is already running to the laser.
  boy->SetPosition(flagStopBoyWalk->Position());
  ChangeToCamera(2);
  TurnInto(*boy);
  PlayAni(*boy, Boy::M20::RUN, true);
  isBoyRun = true;
}

void Wave1::Tick(float dt) {
  // A step is speed times frame time: 2 units per second over a 0.02 s frame gives 0.04 units.
  if (isMoveBoyShadow)
    Util::MoveGameObject(*boyShadow, *flagStopBoyShadowMove, speedMoveBoyShadow * dt,
                         [this] { ShadowArrived(); });
  if (isBoyWalk) Util::MoveGameObject(*boy, *flagStopBoyWalk, speedBoyRun * dt, [this] { BoyWalkArrived(); });
  if (isBoyWalkNextScene)
    Util::MoveGameObject(*boy, *flagStopBoyWalk2, kSpeedBoyWalkNextScene * dt,
                         [this] { BoyAfraidSequence(); });
  if (isBoyRun) Util::MoveGameObject(*boy, *flagStopBoyRun, speedBoyRun * dt, [this] { LaserSequence(); });
  if (isMosquitoFly)
    Util::MoveGameObject(*mosquito, *flagStopFly, speedMosquito * dt, [this] { MosquitoDeathSequence(); });
  if (isBoyRun2) Util::MoveGameObject(*boy, *flagStopBoyRun2, speedBoyRun * dt, [this] { BoyRun2Arrived(); });
  if (isBoyJump)
    Util::MoveGameObject(*boy, *flagStopBoyJump, speedBoyJump * dt, [this] { isBoyJump = false; });
}

bool Wave1::IntroductionSeen() {
  // IndexIngame is 1 on the very first load, so only 2 or more shows that there was an earlier
  // one.
  const Data& data = Data::Require();
  // This load is counted already.
  return data.IndexPassed() > 0 || data.IndexIngame() > 1;
}

// ---- operations

void Wave1::ChangeToCamera(int index) { PlaceAt(MainCamera(), *cameras[static_cast<size_t>(index)]); }

void Wave1::ChangeAnimal() { indexAnimal = Util::ShowNextPicture(animals, indexAnimal); }

void Wave1::SkipIntroduction() {
  // A second tap finds the control already inactive and does nothing, as does a level without one.
  if (!skip || !skip->ActiveSelf()) return;
  skip->SetActive(false);
  // The camera is the scene's: its shake would outlive the level.
  StopShakeCamera();
  // The opening's sequences end at their next step, once their level is gone.
  Gamemanager::Require().SkipIntroduction();
}

eng::Task Wave1::ShowDark() {
  Show(*dark);
  co_await Util::Delay(0.1f);
  Dark& fade = Need<Dark>(*dark);
  // Dark refuses to fade while inactive, so Show comes first. The step is fixed by this call but
  // each wait reads fadeTime afresh: with the default 0.05 the first fade climbs by 0.05 and,
  // after one wait, goes on every 0.02 s. Later fades climb by 0.02 every 0.02 s, nominally one
  // second in full.
  fade.FadeIn(1);
  // Every later fade steps finer and so runs faster than the first one.
  fade.SetFadeTime(0.02f);
}

// FadeOut starts from maxOpacity, which FadeIn set to 1 in ShowDark, and not from the alpha on
// screen.
void Wave1::HideDark() { Need<Dark>(*dark).FadeOut(); }

void Wave1::SetNextScene() {
  ChangeToCamera(1);
  Show(*demo);
}

void Wave1::SetPreviewScene() {
  ChangeToCamera(0);
  Hide(*demo);
}

void Wave1::SetAniNextScene2() {
  boy->SetPosition(flagBoyPosition->Position());
  isBoyWalkNextScene = true;
}

// ---- move arrivals and sequences

void Wave1::BoyWalkArrived() {
  isBoyWalk = false;
  SetNextScene();
  SetAniNextScene2();
  // No ShowDark comes before this one: the fade begins at full opacity, so the overlay goes dark
  // at once and then clears over the new view.
  HideDark();
}

void Wave1::BoyRun2Arrived() {
  isBoyRun2 = false;
  ShowResult();
}

eng::Task Wave1::ShadowArrived() {
  isMoveBoyShadow = false;
  co_await Util::Delay(1);
  // ShowDark is not awaited and runs beside this sequence; the wait below gives it time to finish.
  // Fades that overlap would both write the same alpha.
  ShowDark();
  co_await Util::Delay(1);
  HideDark();
  SetNextScene();
  DoctorsSequence();
}

eng::Task Wave1::DoctorsSequence() {
  co_await Util::Delay(0.5f);
  Show(*messageDoctor2);
  Util::ShowMessage(*doctor2, *messageDoctor2, -1.2f, 1.5f);
  co_await Util::Delay(2);
  // The sound and the shake go on through the machine and the boy's walk until LaserSequence ends
  // them; the dust stays until BoyAfraidSequence hides it.
  PlayOwnSound(*earthquake);
  Show(*dust);
  ShakeCamera();
  co_await Util::Delay(0.5f);
  Show(*messageDoctor1);
  Hide(*messageDoctor2);
  Util::ShowMessage(*doctor1, *messageDoctor1, 0.5f, 2);
  PlayAni(*doctor1, Const::Doctor::WORRY1, false);
  PlayAni(*doctor2, Const::Doctor::WORRY1, false);
  co_await Util::Delay(1);
  Hide(*messageDoctor1);
  PlayAni(*doctor1, Const::Doctor::WORRY2, true);
  PlayAni(*doctor2, Const::Doctor::WORRY2, true);
  co_await Util::Delay(2);
  ShowDark();
  co_await Util::Delay(1.5f);
  HideDark();
  SetPreviewScene();
  co_await Util::Delay(1);
  MachineSequence();
}

eng::Task Wave1::MachineSequence() {
  co_await Util::Delay(1);
  Show(*electric1);
  co_await Util::Delay(0.5f);
  Show(*electric2);
  co_await Util::Delay(1);
  Need<Flickering>(*boyShadow).StartFlicker();
  co_await Util::Delay(1);
  Show(*explosion);
  co_await Util::Delay(1);
  Need<Flickering>(*boyShadow).StopFlicker();
  Hide(*boyShadow);
  Show(*smokeFire);
  Show(*boy);
  Util::SetSpeedAni(*boy, 0.7f);
  co_await Util::Delay(0.2f);
  Hide(*machine1);
  Show(*machine2);
  // The jump's arrival only lowers its flag; the sequence goes on by the clock. The 3 s before
  // isBoyWalk is raised keep the two moves from pulling at the boy together, enough for 6 units at
  // the default speed.
  isBoyJump = true;
  co_await Util::Delay(1);
  Util::SetSpeedAni(*boy, 1);
  PlayAni(*boy, Boy::M20::AFRAID, true);
  co_await Util::Delay(2);
  PlayAni(*boy, Boy::M20::RUN, true);
  isBoyWalk = true;
}

eng::Task Wave1::BoyAfraidSequence() {
  isBoyWalkNextScene = false;
  PlayAni(*boy, Boy::M20::AFRAID, true);
  co_await Say(boy, messageBoy, 0.3f, 1.2f, 2);
  PlayAni(*boy, Boy::M20::RUN, true);
  isBoyRun = true;
  co_await Util::Delay(0.5f);
  ShowDark();
  co_await Util::Delay(1.5f);
  // He keeps running towards the laser from the edge of its view.
  boy->SetPosition(flagStopBoyWalk->Position());
  Hide(*dust);
  ChangeToCamera(2);
  HideDark();
}

eng::Task Wave1::LaserSequence() {
  isBoyRun = false;
  if (skip) skip->SetActive(false);  // the cards come up where it lay
  PlayAni(*boy, Boy::M20::AFRAID2, true);
  Need<eng::AudioSource>(*earthquake).Stop();
  StopShakeCamera();
  Show(*laser);
  co_await Util::Delay(0.5f);
  // Nothing in this class follows the cards; the answer decides which of the two sequences below
  // runs.
  ShowOption();
  ShowProgressBar();
}

eng::Task Wave1::PassSequence() {
  TurnInto(*mouse);
  co_await Util::Delay(1);
  PlayAni(*mouse, Const::Mouse::ATTACK, true);
  co_await Util::Delay(2);
  PlayAni(*mouse, Const::Mouse::IDLE, true);
  Show(*electricMouse);
  Show(*electricDie);
  Hide(*laser);
  ShowItem();
  co_await Util::Delay(1);
  TurnInto(*boy);
  PlayAni(*boy, Boy::M20::RUN, true);
  // The result waits for this run to end, in BoyRun2Arrived.
  isBoyRun2 = true;
}

eng::Task Wave1::FailSequence() {
  Play(AUDIOS::FLY, false, 1);
  TurnInto(*mosquito, 0);
  co_await Util::Delay(1);
  isMosquitoFly = true;
}

eng::Task Wave1::MosquitoDeathSequence() {
  Stop(AUDIOS::FLY);
  // Lowered before gravity is switched on, so that Tick no longer pulls the mosquito towards its
  // flag while it falls.
  isMosquitoFly = false;
  PlayAni(*mosquito, Const::Mosquito::DIE, true);
  Need<eng::Rigidbody2D>(*mosquito).SetGravityScale(1);
  Show(*smokeMosquito);
  ShowItem();
  co_await Util::Delay(1);
  ShowResult();
}

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level1
