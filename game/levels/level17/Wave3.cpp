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

void Wave3::Start() {
  if (IsCurrentWave()) Introduction();
}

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

eng::Task Wave3::PassSequence() {
  PlaceAt(*pangolin, *boy);
  TurnInto(*pangolin);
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
  co_await Reach(pangolin, flagStopPangolinOut, 4);
  ShowResult();
}

eng::Task Wave3::FailSequence() {
  PlaceAt(*dino, *boy);
  TurnInto(*dino);
  PlayAni(*dino, Const::Dino::IDLE, true);
  co_await Util::Delay(1);
  co_await Reach(rocket1, flagStopRocket3Fly, 4);
  DinoHit();
}

eng::Task Wave3::DinoHit() {
  Show(*explosion3);
  Hide(*rocket1);
  PlayAni(*dino, Const::Dino::DIE, false);
  ShowItem();
  co_await Util::Delay(2);
  ShowResult();
}

const eng::Registered<Wave3> registered;

}  // namespace Map2::Level17
