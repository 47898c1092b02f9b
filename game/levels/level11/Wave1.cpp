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

void Wave1::Fields(eng::FieldList<Wave1>& f) {
  f.Require("boy", &Wave1::boy);
  f.Require("dog", &Wave1::dog);
  f.Require("wolf", &Wave1::wolf);
  f.Require("dino3", &Wave1::dino3);
  f.Require("footPrint", &Wave1::footPrint);
  f.Require("messageBoy", &Wave1::messageBoy);
  f.Require("messageDog", &Wave1::messageDog);
  f.Require("flagBoyPosition", &Wave1::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave1::flagCameraPosition);
  f.Require("flagStopDogSmell", &Wave1::flagStopDogSmell);
  f.Require("flagStopCameraMoveWithDog", &Wave1::flagStopCameraMoveWithDog);
  f.Require("flagStopWolfSmell", &Wave1::flagStopWolfSmell);
  f.Require("flagStopCameraMoveWithWolf", &Wave1::flagStopCameraMoveWithWolf);
  f.Require("flagBoyRunNextWave", &Wave1::flagBoyRunNextWave);
  f.Require("flagStopCameraMoveNextWave", &Wave1::flagStopCameraMoveNextWave);
}

void Wave1::Start() {
  if (IsCurrentWave()) Introduction();
}

void Wave1::OnPass() { PassSequence(); }

void Wave1::OnFail() { FailSequence(); }

void Wave1::ShowBoy() { TurnInto({&*boy, &*dog, &*wolf, &*dino3}, *boy, 1); }

void Wave1::ShowDog() { TurnInto({&*boy, &*dog, &*wolf, &*dino3}, *dog, 1); }

void Wave1::ShowWolf() { TurnInto({&*boy, &*dog, &*wolf, &*dino3}, *wolf, 1); }

void Wave1::ShowDino3() { TurnInto({&*boy, &*dog, &*wolf, &*dino3}, *dino3, 1); }

eng::Task Wave1::Introduction() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  ShowDino3();
  co_await Reach(dino3, boy, kSpeedDinoLand);
  ShowBoy();
  PlayAni(*boy, Boy::M21::LOST, true);
  co_await Util::Delay(1);
  Show(*messageBoy);
  Util::ShowMessage(*boy, *messageBoy, 0.5f, 1.5f);
  co_await Util::Delay(1);
  Hide(*messageBoy);
  co_await Util::Delay(1);
  ShowOption();
}

eng::Task Wave1::PassSequence() {
  ShowWolf();
  co_await Util::Delay(1);
  PlayAni(*wolf, Const::Wolf::M2::SMELL, false);
  co_await Util::Delay(2);
  PlayAni(*wolf, Const::Wolf::M2::WALK, true);
  footPrintRoutine = StartRoutine(ShowFootPrint());
  MoveTo(MainCamera(), *flagStopCameraMoveWithWolf, kSpeedWolf);
  MoveTo(*wolf, *flagStopWolfSmell, kSpeedWolf, [this] { WolfArrived(); });
}

eng::Task Wave1::WolfArrived() {
  ShowItem();
  HideFootPrint();
  PlayAni(*wolf, Const::Wolf::IDLE, true);
  co_await Util::Delay(1);
  NextWave();
  PlaceAt(*boy, *wolf);
  PlayAni(*boy, Boy::M20::RUN, true);
  ShowBoy();
  MoveTo(*boy, *flagBoyRunNextWave, kSpeedBoyRun, [this] { PlayAni(*boy, Boy::M22::IDLE, true); });
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedBoyRun, [this] { ShowOption(); });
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
  ShowDog();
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

}  // namespace Map2::Level11
