#include "game/levels/level20/Wave2.h"

#include "game/const/Bear.h"
#include "game/const/Boy2.h"
#include "game/const/Doctor.h"
#include "game/const/Security.h"
#include "game/waves/Util.h"

namespace Map2::Level20 {

namespace {

using Boy = Const::Boy2::M20;

constexpr float kSpeedCamera = 2;
constexpr float kSpeedSecurityRun = 2;
constexpr float kSpeedSnake = 4;
constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedNet = 8;

}  // namespace

// The boy runs on the spot while the guards run up.
void Wave2::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  MoveTo(MainCamera(), *flagStopCameraMove, kSpeedCamera);
  PlayAni(*boy, Boy::RUN, true);
  MoveTo(*security, *flagStopSecurityRun, kSpeedSecurityRun, [this] {
    PlayAni(*boy, Boy::AFRAID, true);
    PlayAni(*security1, Const::Security::IDLE, true);
    PlayAni(*security2, Const::Security::IDLE, true);
    ShowOption();
  });
}

eng::Task Wave2::PassSequence() {
  TurnInto(*snake);
  co_await Util::Delay(0.5f);
  ShowItem();
  co_await Reach(snake, flagStopSnakeMove, kSpeedSnake);
  NextWave();
  TurnInto(*boy);
  PlayAni(*boy, Boy::RUN, true);
  OnNextWave();
}

eng::Task Wave2::OnNextWave() {
  PlayAni(*security1, Const::Security::IDLE, true);
  PlayAni(*doctor, Const::Doctor::IDLE_MACHINE, true);
  PlaceAt(*security1, *flagSecurityPositionNextWave);
  PlaceAt(*net, *flagNetPositionNextWave);
  PlaceAt(*boy, *flagBoyPositionNextWave);
  PlaceAt(MainCamera(), *flagCameraPositionNextWave);
  PlayAni(*boy, Boy::RUN, true);
  MoveTo(*boy, *flagStopBoyRunNextWave, kSpeedBoyRun, [this] { PlayAni(*boy, Boy::AFRAID, true); });
  co_await Reach(&MainCamera(), flagStopCameraMoveNextWave, kSpeedCamera);
  ShowOption();
}

eng::Task Wave2::FailSequence() {
  TurnInto(*bear);
  PlayAni(*bear, Const::Bear::ATTACK, false);
  PlayAni(*security1, Const::Security::NET, false);
  co_await Util::Delay(0.5f);
  Show(*net);
  co_await Reach(net, flagStopNetMove, kSpeedNet);
  BearCaught();
}

eng::Task Wave2::BearCaught() {
  ShowItem();
  PlayAni(*bear, Const::Bear::DIE, false);
  co_await Util::Delay(1);
  ShowResult();
}

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level20
