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

eng::Task Wave2::Introduction() {
  PlayAni(*boy, Boy::AFRAID, true);
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  Show(*security);
  Play(AUDIOS::BREATHING, true, 0.2f);
  co_await Reach(security, flagStopSecurityRun, kSpeedSecurityRun);
  GuardsStand();
  ShowOption();
}

void Wave2::GuardsStand() {
  PlayAni(*security1, Guard::IDLE, true);
  PlayAni(*security2, Guard::IDLE, true);
  PlayAni(*security3, Guard::IDLE, true);
}

void Wave2::ShowBubble() {
  Show(*messageBoy);
  Util::ShowMessage(*boy, *messageBoy, 0.3f, 1.2f);
}

void Wave2::Kick(std::string_view hit) {
  PlayAni(*mantis, hit, false);
  Play(AUDIOS::KARATE);
}

eng::Task Wave2::PassSequence() {
  TurnInto(*mantis);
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

eng::Task Wave2::RunToNextWave() {
  NextWave();
  PlaceAt(*boy, *mantis);
  TurnInto(*boy);
  PlayAni(*boy, Boy::RUN, true);
  MoveTo(*boy, *flagStopBoyRunNextWave, kSpeedBoyRun, [this] {
    PlayAni(*boy, Boy::OPEN_DOOR, true);
    Hide(*security);
  });
  co_await Reach(&MainCamera(), flagStopCameraMoveNextWave, kSpeedCamera);
  CameraAtNextWave();
}

eng::Task Wave2::CameraAtNextWave() {
  ShowBubble();
  ShowOption();
  co_await Util::Delay(1);
  Hide(*messageBoy);
}

eng::Task Wave2::FailSequence() {
  TurnInto(*cheetah);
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

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level9
