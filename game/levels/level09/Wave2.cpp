#include "game/levels/level09/Wave2.h"

#include "engine/tween/ShakeParams.h"
#include "game/const/Boy2.h"
#include "game/const/Cheetah.h"
#include "game/const/Mantis.h"
#include "game/const/Security.h"
#include "game/waves/Util.h"

namespace Map2::Level9 {

namespace {

using Boy = Const::Boy2::M20;
using Guard = Const::Security;

constexpr float kSpeedSecurityRun = 2;
constexpr float kSpeedMantisDart = 20;
constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedCamera = 2;
constexpr eng::ShakeParams kElectrified{.duration = 10, .strength = 0.01f, .vibrato = 10, .randomness = 90};

}  // namespace

void Wave2::Fields(eng::FieldList<Wave2>& f) {
  f.Require("boy", &Wave2::boy);
  f.Require("security", &Wave2::security);
  f.Require("security1", &Wave2::security1);
  f.Require("security2", &Wave2::security2);
  f.Require("security3", &Wave2::security3);
  f.Require("messageBoy", &Wave2::messageBoy);
  f.Require("mantis", &Wave2::mantis);
  f.Require("cheetah", &Wave2::cheetah);
  f.Require("electric", &Wave2::electric);
  f.Require("flagBoyPosition", &Wave2::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave2::flagCameraPosition);
  f.Require("flagStopSecurityRun", &Wave2::flagStopSecurityRun);
  f.Require("flagStopMantisFly", &Wave2::flagStopMantisFly);
  f.Require("flagStopMantisHit", &Wave2::flagStopMantisHit);
  f.Require("flagStopBoyRunNextWave", &Wave2::flagStopBoyRunNextWave);
  f.Require("flagStopCameraMoveNextWave", &Wave2::flagStopCameraMoveNextWave);
}

void Wave2::Start() {
  if (!IsCurrentWave()) return;
  PlayAni(*boy, Boy::AFRAID, true);
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  Show(*security);
  Play(AUDIOS::BREATHING, true, 0.2f);
  MoveTo(*security, *flagStopSecurityRun, kSpeedSecurityRun, [this] {
    GuardsStand();
    ShowOption();
  });
}

void Wave2::OnPass() { PassSequence(); }

void Wave2::OnFail() { FailSequence(); }

void Wave2::GuardsStand() {
  PlayAni(*security1, Guard::IDLE, true);
  PlayAni(*security2, Guard::IDLE, true);
  PlayAni(*security3, Guard::IDLE, true);
}

void Wave2::ShowBubble() {
  Show(*messageBoy);
  Util::ShowMessage(*boy, *messageBoy, 0.3f, 1.2f);
}

void Wave2::ShowBoy() { TurnInto({&*boy, &*mantis, &*cheetah}, *boy, 1); }

void Wave2::ShowMantis() { TurnInto({&*boy, &*mantis, &*cheetah}, *mantis, 1); }

void Wave2::ShowCheetah() { TurnInto({&*boy, &*mantis, &*cheetah}, *cheetah, 1); }

void Wave2::Kick(std::string_view hit) {
  PlayAni(*mantis, hit, false);
  Play(AUDIOS::KARATE);
}

eng::Task Wave2::PassSequence() {
  ShowMantis();
  PlayAni(*mantis, Const::Mantis::IDLE2, false);
  co_await Util::Delay(1);
  Kick(Const::Mantis::HIT1);
  co_await Reach(mantis, flagStopMantisFly, kSpeedMantisDart);
  Kick(Const::Mantis::HIT2);
  PlayAni(*security1, Guard::DIE, false);
  PlayAni(*security2, Guard::AFRAID, true);
  Util::SetTurnBack(*security2, 0);
  co_await Util::Delay(0.5f);
  Kick(Const::Mantis::HIT3);
  PlayAni(*security3, Guard::AFRAID, true);
  co_await Reach(mantis, flagStopMantisHit, kSpeedMantisDart);
  co_await Util::Delay(0.4f);
  Kick(Const::Mantis::HIT4);
  co_await Util::Delay(0.1f);
  PlayAni(*security3, Guard::DIE, false);
  co_await Util::Delay(0.4f);
  Kick(Const::Mantis::HIT5);
  co_await Util::Delay(0.3f);
  co_await Reach(mantis, flagStopMantisFly, kSpeedMantisDart);
  PlayAni(*security2, Guard::DIE, false);
  co_await Util::Delay(0.1f);
  PlayAni(*mantis, Const::Mantis::IDLE2, false);
  ShowItem();
  co_await Util::Delay(0.1f);
  co_await Reach(mantis, flagStopMantisHit, kSpeedMantisDart);
  co_await Util::Delay(2);
  RunToNextWave();
}

void Wave2::RunToNextWave() {
  NextWave();
  PlaceAt(*boy, *mantis);
  ShowBoy();
  PlayAni(*boy, Boy::RUN, true);
  MoveTo(*boy, *flagStopBoyRunNextWave, kSpeedBoyRun, [this] {
    PlayAni(*boy, Boy::OPEN_DOOR, true);
    Hide(*security);
  });
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedCamera, [this] { CameraAtNextWave(); });
}

eng::Task Wave2::CameraAtNextWave() {
  ShowBubble();
  ShowOption();
  co_await Util::Delay(1);
  Hide(*messageBoy);
}

eng::Task Wave2::FailSequence() {
  ShowCheetah();
  co_await Util::Delay(0.5f);
  PlayAni(*security1, Guard::ELECTRIC2, false);
  Play(AUDIOS::ELECTRIC);
  co_await Util::Delay(0.5f);
  ShowItem();
  PlayAni(*cheetah, Const::Cheetah::DIE, true);
  Show(*electric);
  Shake(*cheetah, kElectrified);
  co_await Util::Delay(2);
  ShowResult();
}

}  // namespace Map2::Level9
