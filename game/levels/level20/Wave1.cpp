#include "game/levels/level20/Wave1.h"

#include "game/const/Boy2.h"
#include "game/const/Monkey.h"
#include "game/const/Pangolin.h"
#include "game/const/Security.h"
#include "game/waves/Util.h"

namespace Map2::Level20 {

namespace {

using Boy = Const::Boy2::M20;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedCamera = 2;
constexpr float kSpeedMonkeyJump = 3;
constexpr float kSpeedPangolin = 2;
constexpr float kSpeedSecurityRun = 2;

}  // namespace

void Wave1::Fields(eng::FieldList<Wave1>& f) {
  f.Require("boy", &Wave1::boy);
  f.Require("monkey", &Wave1::monkey);
  f.Require("pangolin", &Wave1::pangolin);
  f.Require("laser1", &Wave1::laser1);
  f.Require("laser2", &Wave1::laser2);
  f.Require("security", &Wave1::security);
  f.Require("security1", &Wave1::security1);
  f.Require("security2", &Wave1::security2);
  f.Require("smoke", &Wave1::smoke);
  f.Require("flagBoyPosition", &Wave1::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave1::flagCameraPosition);
  f.Require("flagStopBoyRun", &Wave1::flagStopBoyRun);
  f.Require("flagStopCameraMove", &Wave1::flagStopCameraMove);
  f.Require("flagStopMonkeyJump", &Wave1::flagStopMonkeyJump);
  f.Require("flagStopPangolinMove", &Wave1::flagStopPangolinMove);
  f.Require("flagBoyPositionNextWave", &Wave1::flagBoyPositionNextWave);
  f.Require("flagCameraPositionNextWave", &Wave1::flagCameraPositionNextWave);
  f.Require("flagStopCameraMoveNextWave", &Wave1::flagStopCameraMoveNextWave);
  f.Require("flagStopSecurityRunNextWave", &Wave1::flagStopSecurityRunNextWave);
}

void Wave1::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::RUN, true);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] { PlayAni(*boy, Boy::AFRAID, true); });
  MoveTo(MainCamera(), *flagStopCameraMove, kSpeedCamera, [this] { ShowOption(); });
}

void Wave1::OnPass() { PassSequence(); }

void Wave1::OnFail() { FailSequence(); }

void Wave1::ShowBoy() { TurnInto({&*boy, &*monkey, &*pangolin}, *boy, 1); }

void Wave1::ShowMonkey() { TurnInto({&*boy, &*monkey, &*pangolin}, *monkey, 1); }

void Wave1::ShowPangolin() { TurnInto({&*boy, &*monkey, &*pangolin}, *pangolin, 1); }

// The lasers fire at fixed times after the jump starts, wherever the monkey is by then.
eng::Task Wave1::PassSequence() {
  ShowMonkey();
  co_await Util::Delay(1);
  PlayAni(*monkey, Const::Monkey::TURN, true);
  ShowItem();
  MoveTo(*monkey, *flagStopMonkeyJump, kSpeedMonkeyJump, [this] {
    PlaceAt(*boy, *monkey);
    ShowBoy();
    NextWave();
    OnNextWave();
  });
  co_await Util::Delay(0.5f);
  Show(*laser1);
  co_await Util::Delay(0.8f);
  Show(*laser2);
}

void Wave1::OnNextWave() {
  PlaceAt(*boy, *flagBoyPositionNextWave);
  PlaceAt(MainCamera(), *flagCameraPositionNextWave);
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedCamera);
  PlayAni(*boy, Boy::RUN, true);
  MoveTo(*security, *flagStopSecurityRunNextWave, kSpeedSecurityRun, [this] {
    PlayAni(*boy, Boy::AFRAID, true);
    PlayAni(*security1, Const::Security::IDLE, true);
    PlayAni(*security2, Const::Security::IDLE, true);
    ShowOption();
  });
}

eng::Task Wave1::FailSequence() {
  ShowPangolin();
  PlayAni(*pangolin, Const::Pangolin::ATTACK, true);
  MoveTo(*pangolin, *flagStopPangolinMove, kSpeedPangolin, [this] { PangolinHit(); });
  Show(*laser1);
  co_await Util::Delay(1);
  Show(*laser2);
}

eng::Task Wave1::PangolinHit() {
  ShowItem();
  Show(*smoke);
  PlayAni(*pangolin, Const::Pangolin::DIE2, false);
  co_await Util::Delay(1);
  ShowResult();
}

}  // namespace Map2::Level20
