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

void Wave2::Fields(eng::FieldList<Wave2>& f) {
  f.Require("boy", &Wave2::boy);
  f.Require("snake", &Wave2::snake);
  f.Require("bear", &Wave2::bear);
  f.Require("security", &Wave2::security);
  f.Require("security1", &Wave2::security1);
  f.Require("security2", &Wave2::security2);
  f.Require("doctor", &Wave2::doctor);
  f.Require("net", &Wave2::net);
  f.Require("flagBoyPosition", &Wave2::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave2::flagCameraPosition);
  f.Require("flagStopCameraMove", &Wave2::flagStopCameraMove);
  f.Require("flagStopSecurityRun", &Wave2::flagStopSecurityRun);
  f.Require("flagStopNetMove", &Wave2::flagStopNetMove);
  f.Require("flagStopSnakeMove", &Wave2::flagStopSnakeMove);
  f.Require("flagSecurityPositionNextWave", &Wave2::flagSecurityPositionNextWave);
  f.Require("flagNetPositionNextWave", &Wave2::flagNetPositionNextWave);
  f.Require("flagBoyPositionNextWave", &Wave2::flagBoyPositionNextWave);
  f.Require("flagCameraPositionNextWave", &Wave2::flagCameraPositionNextWave);
  f.Require("flagStopBoyRunNextWave", &Wave2::flagStopBoyRunNextWave);
  f.Require("flagStopCameraMoveNextWave", &Wave2::flagStopCameraMoveNextWave);
}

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

void Wave2::OnPass() { PassSequence(); }

void Wave2::OnFail() { FailSequence(); }

void Wave2::ShowBoy() { TurnInto({&*boy, &*snake, &*bear}, *boy, 1); }

void Wave2::ShowSnake() { TurnInto({&*boy, &*snake, &*bear}, *snake, 1); }

void Wave2::ShowBear() { TurnInto({&*boy, &*snake, &*bear}, *bear, 1); }

eng::Task Wave2::PassSequence() {
  ShowSnake();
  co_await Util::Delay(0.5f);
  ShowItem();
  MoveTo(*snake, *flagStopSnakeMove, kSpeedSnake, [this] {
    NextWave();
    ShowBoy();
    PlayAni(*boy, Boy::RUN, true);
    OnNextWave();
  });
}

void Wave2::OnNextWave() {
  PlayAni(*security1, Const::Security::IDLE, true);
  PlayAni(*doctor, Const::Doctor::IDLE_MACHINE, true);
  PlaceAt(*security1, *flagSecurityPositionNextWave);
  PlaceAt(*net, *flagNetPositionNextWave);
  PlaceAt(*boy, *flagBoyPositionNextWave);
  PlaceAt(MainCamera(), *flagCameraPositionNextWave);
  PlayAni(*boy, Boy::RUN, true);
  MoveTo(*boy, *flagStopBoyRunNextWave, kSpeedBoyRun, [this] { PlayAni(*boy, Boy::AFRAID, true); });
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedCamera, [this] { ShowOption(); });
}

eng::Task Wave2::FailSequence() {
  ShowBear();
  PlayAni(*bear, Const::Bear::ATTACK, false);
  PlayAni(*security1, Const::Security::NET, false);
  co_await Util::Delay(0.5f);
  Show(*net);
  MoveTo(*net, *flagStopNetMove, kSpeedNet, [this] { BearCaught(); });
}

eng::Task Wave2::BearCaught() {
  ShowItem();
  PlayAni(*bear, Const::Bear::DIE, false);
  co_await Util::Delay(1);
  ShowResult();
}

}  // namespace Map2::Level20
