#include "game/levels/level18/Wave1.h"

#include "game/const/Bird.h"
#include "game/const/Boy2.h"
#include "game/waves/Util.h"

namespace Map2::Level18 {

namespace {

using Boy = Const::Boy2;

}  // namespace

void Wave1::Fields(eng::FieldList<Wave1>& f) {
  f.Require("boy", &Wave1::boy);
  f.Require("spider", &Wave1::spider);
  f.Require("bird", &Wave1::bird);
  f.Require("laser1", &Wave1::laser1);
  f.Require("laser2", &Wave1::laser2);
  f.Require("airplane", &Wave1::airplane);
  f.Require("messageBoy", &Wave1::messageBoy);
  f.Require("flagBoyPosition", &Wave1::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave1::flagCameraPosition);
  f.Require("flagStopBoyRun", &Wave1::flagStopBoyRun);
  f.Require("flagStopSpiderWalk", &Wave1::flagStopSpiderWalk);
  f.Require("flagStopCameraMoveWithSpider", &Wave1::flagStopCameraMoveWithSpider);
  f.Require("flagStopBirdFly", &Wave1::flagStopBirdFly);
  f.Require("flagStopCameraMoveWithBird", &Wave1::flagStopCameraMoveWithBird);
  f.Require("flagBoyPositionNextWave", &Wave1::flagBoyPositionNextWave);
  f.Require("flagStopAirplaneFly", &Wave1::flagStopAirplaneFly);
}

void Wave1::Start() {
  if (IsCurrentWave()) Introduction();
}

void Wave1::OnPass() { PassSequence(); }

void Wave1::OnFail() { FailSequence(); }

eng::Task Wave1::Introduction() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::M20::RUN, true);
  co_await Reach(boy, flagStopBoyRun, 2);
  PlayAni(*boy, Boy::M20::AFRAID, true);
  Show(*messageBoy);
  Util::ShowMessage(*boy, *messageBoy, 0.3f, 1.2f);
  co_await Util::Delay(2);
  Hide(*messageBoy);
  ShowOption();
}

void Wave1::ShowBoy() { TurnInto({&*boy, &*spider, &*bird}, *boy, 1); }

void Wave1::ShowSpider() { TurnInto({&*boy, &*spider, &*bird}, *spider, 1); }

void Wave1::ShowBird() { TurnInto({&*boy, &*spider, &*bird}, *bird, 1); }

void Wave1::Reveal() {
  if (revealed) return;
  revealed = true;
  ShowItem();
}

eng::Task Wave1::PassSequence() {
  ShowSpider();
  MoveTo(*spider, *flagStopSpiderWalk, 2, [this] { SpiderArrived(); });
  MoveTo(MainCamera(), *flagStopCameraMoveWithSpider, 2);
  co_await Util::Delay(2);
  Show(*laser1);
  Show(*laser2);
  Reveal();
}

void Wave1::SpiderArrived() {
  Reveal();
  NextWave();
  PlaceAt(*boy, *flagBoyPositionNextWave);
  Util::SetTurnBack(*boy, 180);
  ShowBoy();
  Show(*airplane);
  MoveTo(*airplane, *flagStopAirplaneFly, 2, [this] { ShowOption(); });
}

void Wave1::FailSequence() {
  ShowBird();
  MoveTo(*bird, *flagStopBirdFly, 2, [this] { BirdShot(); });
  MoveTo(MainCamera(), *flagStopCameraMoveWithBird, 2, [this] { ShowOption(); });
}

eng::Task Wave1::BirdShot() {
  ShowItem();
  Show(*laser1);
  Show(*laser2);
  PlayAni(*bird, Const::Bird::DIE, true);
  SetGravity(*bird, 1);
  co_await Util::Delay(2);
  ShowResult();
}

}  // namespace Map2::Level18
