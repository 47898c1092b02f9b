#pragma once
#include "engine/content/CopyObject.h"
#include "engine/core/RoutineHandle.h"
#include "game/const/DogMain.h"
#include "game/const/Wolf.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level11 {

// The flying dinosaur lands and turns back into the boy, who is lost; then the cards show.
// Pass: a wolf sniffs and follows the trail, leaving footprints, and the boy runs on into wave 2.
// Fail: a dog sniffs around and faints.
class Wave1 : public BoyWave {
  static constexpr float kSpeedDinoLand = 2;
  static constexpr float kSpeedWolf = 1.5f;
  static constexpr float kSpeedDog = 1;
  // The wolf walks towards -x, so a print 2 units along +x lies on the trail behind it.
  static constexpr eng::Vec3 kFootPrintOffset{2, 0, 0};

  eng::Task Introduction() override {
    PlaceBoyAndCamera();
    TurnInto(*dino3);
    co_await Reach(dino3, boy, kSpeedDinoLand);
    TurnInto(*boy);
    PlayAni(*boy, Boy::M21::LOST, true);
    co_await Util::Delay(1);
    co_await Say(boy, messageBoy, 0.5f, 1.5f, 1);
    co_await Util::Delay(1);
    ShowOption();
  }

  eng::Task PassSequence() override {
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

  eng::Task FailSequence() override {
    TurnInto(*dog);
    co_await Util::Delay(1);
    PlayAni(*dog, Const::DogMain::M21::SMELL, true);
    MoveTo(*dog, *flagStopDogSmell, kSpeedDog, [this] { DogFainted(); });
    MoveTo(MainCamera(), *flagStopCameraMoveWithDog, kSpeedDog);
  }

  eng::Task WolfArrived() {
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

  eng::Task DogFainted() {
    Show(*messageDog);
    Util::ShowMessage(*dog, *messageDog, 0.5f, 0.5f);
    PlayAni(*dog, Const::DogMain::M21::FAINT, false);
    ShowItem();
    co_await Util::Delay(2);
    Hide(*messageDog);
    ShowResult();
  }
  // Endless: a footprint copy behind the wolf at once, then every second.
  eng::Task ShowFootPrint() {
    while (true) {
      eng::Object& print = eng::CopyObject(*footPrint, &object());
      Show(print);
      print.SetPosition(wolf->Position() + kFootPrintOffset);
      co_await Util::Delay(1);
    }
  }

  void HideFootPrint() {
    Hide(*footPrint);
    StopRoutine(footPrintRoutine);
  }

  eng::RoutineHandle footPrintRoutine;
  ENG_OBJECTS(dog, wolf, dino3, footPrint, messageBoy, messageDog);
  ENG_OBJECTS(flagStopDogSmell, flagStopCameraMoveWithDog, flagStopWolfSmell, flagStopCameraMoveWithWolf);
  ENG_OBJECTS(flagBoyRunNextWave, flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level11
