#include "game/levels/level18/Wave1.h"

#include "game/const/Bird.h"
#include "game/const/Boy2.h"
#include "game/waves/Util.h"

namespace Map2::Level18 {

namespace {

using Boy = Const::Boy2;

}  // namespace

eng::Task Wave1::Introduction() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::M20::RUN, true);
  co_await Reach(boy, flagStopBoyRun, 2);
  PlayAni(*boy, Boy::M20::AFRAID, true);
  co_await Say(boy, messageBoy, 0.3f, 1.2f, 2);
  ShowOption();
}

void Wave1::Reveal() {
  if (revealed) return;
  revealed = true;
  ShowItem();
}

eng::Task Wave1::PassSequence() {
  TurnInto(*spider);
  MoveTo(*spider, *flagStopSpiderWalk, 2, [this] { SpiderArrived(); });
  MoveTo(MainCamera(), *flagStopCameraMoveWithSpider, 2);
  co_await Util::Delay(2);
  Show(*laser1);
  Show(*laser2);
  Reveal();
}

eng::Task Wave1::SpiderArrived() {
  Reveal();
  NextWave();
  PlaceAt(*boy, *flagBoyPositionNextWave);
  Util::SetTurnBack(*boy, 180);
  TurnInto(*boy);
  Show(*airplane);
  co_await Reach(airplane, flagStopAirplaneFly, 2);
  ShowOption();
}

void Wave1::OnFail() {
  TurnInto(*bird);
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

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level18
