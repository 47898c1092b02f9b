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

eng::Task Wave1::Introduction() {
  Play(AUDIOS::MOUNTAIN);
  Show(*stone);
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::M20::RUN, true);
  ChangeAmount(kRumble);
  ShakeCamera();
  co_await Reach(boy, flagStopBoyRun, kSpeedBoyRun);
  BoyStopped();
}

eng::Task Wave1::BoyStopped() {
  Play(AUDIOS::SCREAM);
  PlayAni(*boy, Boy::M20::AFRAID, true);
  co_await Util::Delay(1);
  ShowOption();
}

eng::Task Wave1::PassSequence() {
  Hide(*collider1);
  PlaceAt(*hippo, *boy);
  TurnInto(*hippo);
  co_await Util::Delay(1);
  ShowItem();
  PlayAni(*hippo, Const::Hippo::ANIMATION, false);
  co_await Util::Delay(0.3f);
  Show(*stoneBreak);
  Hide(*stone);
  co_await Util::Delay(1);
  NextWave();
  TurnInto(*boy);
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedCamera);
  StopShakeCamera();
  co_await Reach(boy, flagStopBoyRunNextWave, kSpeedBoyRun);
  PlayAni(*boy, Boy::M20::AFRAID, true);
  SetGravity(*stone1, kFall);
  SetGravity(*stone2, kFall);
  SetGravity(*stone3, kFall);
  ShowOption();
}

// The mountain keeps shaking: nothing here stops it before the level is rebuilt.
eng::Task Wave1::FailSequence() {
  PlaceAt(*cow, *boy);
  TurnInto(*cow);
  PlayAni(*cow, Const::Cow::BUTT2, false);
  co_await Util::Delay(0.5f);
  ShowItem();
  PlayAni(*cow, Const::Cow::CRAZY, true);
  co_await Util::Delay(2);
  ShowResult();
}

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level16
