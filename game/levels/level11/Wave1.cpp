#include "game/levels/level11/Wave1.h"

#include "engine/content/CopyObject.h"
#include "game/const/Boy2.h"
#include "game/const/DogMain.h"
#include "game/const/Wolf.h"
#include "game/waves/Util.h"

namespace Map2::Level11 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedDinoLand = 2;
constexpr float kSpeedWolf = 1.5f;
constexpr float kSpeedDog = 1;
constexpr float kSpeedBoyRun = 2;
// The wolf walks towards -x, so a print 2 units along +x lies on the trail behind it.
constexpr eng::Vec3 kFootPrintOffset{2, 0, 0};

}  // namespace

eng::Task Wave1::Introduction() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  TurnInto(*dino3);
  co_await Reach(dino3, boy, kSpeedDinoLand);
  TurnInto(*boy);
  PlayAni(*boy, Boy::M21::LOST, true);
  co_await Util::Delay(1);
  co_await Say(boy, messageBoy, 0.5f, 1.5f, 1);
  co_await Util::Delay(1);
  ShowOption();
}

eng::Task Wave1::PassSequence() {
  TurnInto(*wolf);
  co_await Util::Delay(1);
  PlayAni(*wolf, Const::Wolf::M2::SMELL, false);
  co_await Util::Delay(2);
  PlayAni(*wolf, Const::Wolf::M2::WALK, true);
  footPrintRoutine = StartRoutine(ShowFootPrint());
  MoveTo(MainCamera(), *flagStopCameraMoveWithWolf, kSpeedWolf);
  co_await Reach(wolf, flagStopWolfSmell, kSpeedWolf);
  WolfArrived();
}

eng::Task Wave1::WolfArrived() {
  ShowItem();
  HideFootPrint();
  PlayAni(*wolf, Const::Wolf::IDLE, true);
  co_await Util::Delay(1);
  NextWave();
  PlaceAt(*boy, *wolf);
  PlayAni(*boy, Boy::M20::RUN, true);
  TurnInto(*boy);
  MoveTo(*boy, *flagBoyRunNextWave, kSpeedBoyRun, [this] { PlayAni(*boy, Boy::M22::IDLE, true); });
  co_await Reach(&MainCamera(), flagStopCameraMoveNextWave, kSpeedBoyRun);
  ShowOption();
}

eng::Task Wave1::ShowFootPrint() {
  while (true) {
    eng::Object& print = eng::CopyObject(*footPrint, &object());
    Show(print);
    print.SetPosition(wolf->Position() + kFootPrintOffset);
    co_await Util::Delay(1);
  }
}

void Wave1::HideFootPrint() {
  Hide(*footPrint);
  StopRoutine(footPrintRoutine);
}

eng::Task Wave1::FailSequence() {
  TurnInto(*dog);
  co_await Util::Delay(1);
  PlayAni(*dog, Const::DogMain::M21::SMELL, true);
  MoveTo(*dog, *flagStopDogSmell, kSpeedDog, [this] { DogFainted(); });
  MoveTo(MainCamera(), *flagStopCameraMoveWithDog, kSpeedDog);
}

eng::Task Wave1::DogFainted() {
  Show(*messageDog);
  Util::ShowMessage(*dog, *messageDog, 0.5f, 0.5f);
  PlayAni(*dog, Const::DogMain::M21::FAINT, false);
  ShowItem();
  co_await Util::Delay(2);
  Hide(*messageDog);
  ShowResult();
}

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level11
