#include "game/levels/level17/Wave3.h"

#include "game/const/Airplane.h"
#include "game/const/Boy2.h"
#include "game/const/Dino.h"
#include "game/const/Pangolin.h"
#include "game/waves/Util.h"

namespace Map2::Level17 {

namespace {

using Boy = Const::Boy2;

}  // namespace

void Wave3::Fields(eng::FieldList<Wave3>& f) {
  f.Require("boy", &Wave3::boy);
  f.Require("pangolin", &Wave3::pangolin);
  f.Require("dino", &Wave3::dino);
  f.Require("airplane", &Wave3::airplane);
  f.Require("rocket1", &Wave3::rocket1);
  f.Require("rocket2", &Wave3::rocket2);
  f.Require("explosion1", &Wave3::explosion1);
  f.Require("explosion2", &Wave3::explosion2);
  f.Require("explosion3", &Wave3::explosion3);
  f.Require("flagBoyPosition", &Wave3::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave3::flagCameraPosition);
  f.Require("flagAirplanePosition", &Wave3::flagAirplanePosition);
  f.Require("flagStopBoyRun", &Wave3::flagStopBoyRun);
  f.Require("flagStopCameraMove", &Wave3::flagStopCameraMove);
  f.Require("flagStopRocket1Fly", &Wave3::flagStopRocket1Fly);
  f.Require("flagStopRocket2Fly", &Wave3::flagStopRocket2Fly);
  f.Require("flagStopRocket3Fly", &Wave3::flagStopRocket3Fly);
  f.Require("flagStopPangolinOut", &Wave3::flagStopPangolinOut);
}

void Wave3::Start() {
  if (IsCurrentWave()) Introduction();
}

void Wave3::OnPass() { PassSequence(); }

void Wave3::OnFail() { FailSequence(); }

eng::Task Wave3::Introduction() {
  PlaceAt(*airplane, *flagAirplanePosition);
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  Show(*airplane);
  PlayAni(*airplane, Const::Airplane::ANIM1, true);
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(MainCamera(), *flagStopCameraMove, 2, [this] { ChangeAmount(0.01f); });
  co_await Reach(boy, flagStopBoyRun, 2);
  PlayAni(*boy, Boy::M20::AFRAID, true);
  co_await Util::Delay(1);
  ShowOption();
}

void Wave3::ShowBoy() { TurnInto({&*boy, &*pangolin, &*dino}, *boy, 1); }

void Wave3::ShowPangolin() { TurnInto({&*boy, &*pangolin, &*dino}, *pangolin, 1); }

void Wave3::ShowDino() { TurnInto({&*boy, &*pangolin, &*dino}, *dino, 1); }

eng::Task Wave3::PassSequence() {
  PlaceAt(*pangolin, *boy);
  ShowPangolin();
  MoveTo(*rocket1, *flagStopRocket1Fly, 4, [this] {
    Show(*explosion1);
    Hide(*rocket1);
  });
  co_await Util::Delay(0.5f);
  MoveTo(*rocket2, *flagStopRocket2Fly, 4, [this] {
    Show(*explosion2);
    Hide(*rocket2);
  });
  ShowItem();
  PlayAni(*pangolin, Const::Pangolin::ATTACK, true);
  MoveTo(*pangolin, *flagStopPangolinOut, 4, [this] { ShowResult(); });
}

eng::Task Wave3::FailSequence() {
  PlaceAt(*dino, *boy);
  ShowDino();
  PlayAni(*dino, Const::Dino::IDLE, true);
  co_await Util::Delay(1);
  MoveTo(*rocket1, *flagStopRocket3Fly, 4, [this] { DinoHit(); });
}

eng::Task Wave3::DinoHit() {
  Show(*explosion3);
  Hide(*rocket1);
  PlayAni(*dino, Const::Dino::DIE, false);
  ShowItem();
  co_await Util::Delay(2);
  ShowResult();
}

}  // namespace Map2::Level17
