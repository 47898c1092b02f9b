#include "game/levels/level16/Wave1.h"

#include "game/const/Boy2.h"
#include "game/const/Cow.h"
#include "game/const/Hippo.h"
#include "game/waves/Util.h"

namespace Map2::Level16 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedCamera = 2;
constexpr float kRumble = 0.02f;
constexpr float kFall = 1;

}  // namespace

void Wave1::Fields(eng::FieldList<Wave1>& f) {
  f.Require("boy", &Wave1::boy);
  f.Require("hippo", &Wave1::hippo);
  f.Require("cow", &Wave1::cow);
  f.Require("stone", &Wave1::stone);
  f.Require("stoneBreak", &Wave1::stoneBreak);
  f.Require("collider1", &Wave1::collider1);
  f.Require("stone1", &Wave1::stone1);
  f.Require("stone2", &Wave1::stone2);
  f.Require("stone3", &Wave1::stone3);
  f.Require("flagBoyPosition", &Wave1::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave1::flagCameraPosition);
  f.Require("flagStopBoyRun", &Wave1::flagStopBoyRun);
  f.Require("flagStopBoyRunNextWave", &Wave1::flagStopBoyRunNextWave);
  f.Require("flagStopCameraMoveNextWave", &Wave1::flagStopCameraMoveNextWave);
}

void Wave1::Start() {
  if (!IsCurrentWave()) return;
  Play(AUDIOS::MOUNTAIN);
  Show(*stone);
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::M20::RUN, true);
  ChangeAmount(kRumble);
  ShakeCamera();
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] { BoyStopped(); });
}

eng::Task Wave1::BoyStopped() {
  Play(AUDIOS::SCREAM);
  PlayAni(*boy, Boy::M20::AFRAID, true);
  co_await Util::Delay(1);
  ShowOption();
}

void Wave1::OnPass() { PassSequence(); }

void Wave1::OnFail() { FailSequence(); }

void Wave1::ShowBoy() { TurnInto({&*boy, &*hippo, &*cow}, *boy, 1); }

void Wave1::ShowHippo() { TurnInto({&*boy, &*hippo, &*cow}, *hippo, 1); }

void Wave1::ShowCow() { TurnInto({&*boy, &*hippo, &*cow}, *cow, 1); }

eng::Task Wave1::PassSequence() {
  Hide(*collider1);
  PlaceAt(*hippo, *boy);
  ShowHippo();
  co_await Util::Delay(1);
  ShowItem();
  PlayAni(*hippo, Const::Hippo::ANIMATION, false);
  co_await Util::Delay(0.3f);
  Show(*stoneBreak);
  Hide(*stone);
  co_await Util::Delay(1);
  NextWave();
  ShowBoy();
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedCamera);
  StopShakeCamera();
  MoveTo(*boy, *flagStopBoyRunNextWave, kSpeedBoyRun, [this] {
    PlayAni(*boy, Boy::M20::AFRAID, true);
    SetGravity(*stone1, kFall);
    SetGravity(*stone2, kFall);
    SetGravity(*stone3, kFall);
    ShowOption();
  });
}

// The mountain keeps shaking: nothing here stops it before the level is rebuilt.
eng::Task Wave1::FailSequence() {
  PlaceAt(*cow, *boy);
  ShowCow();
  PlayAni(*cow, Const::Cow::BUTT2, false);
  co_await Util::Delay(0.5f);
  ShowItem();
  PlayAni(*cow, Const::Cow::CRAZY, true);
  co_await Util::Delay(2);
  ShowResult();
}

}  // namespace Map2::Level16
