#pragma once
#include <string_view>

#include "game/const/Airplane.h"
#include "game/const/Doctor.h"
#include "game/const/Gecko.h"
#include "game/const/Security.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level17 {

// The introduction hides the bar while the camera pans over the hangar and the aircraft leaves
// it; then the boy arrives as an eagle and the aircraft lands two guards and the doctor. Pass: a
// lion scares off a tiger, a hippo, the guards and the doctor, and the boy runs on to wave 2.
// Fail: a gecko fades, the doctor catches it and a guard's shock fells the boy.
class Wave1 : public BoyWave {
  void Start() override {
    if (IsCurrentWave()) BeforeStart();
  }

  eng::Task BeforeStart() {
    HideProgressBar();
    PlaceAt(MainCamera(), *flagCameraPosition2);
    PlaceAt(*airplane, *flagAirplanePosition2);
    PlayAni(*airplane, Const::Airplane::ANIM1, true);
    Util::SetTurnBack(*airplane, 180);
    co_await Reach(&MainCamera(), flagStopCameraMove2, 2);
    co_await Reach(door, flagStopDoorMove, 4);
    co_await Reach(airplane, flagStopAirplaneMove2, 6);
    EnterStart();
  }

  eng::Task EnterStart() {
    ShowProgressBar();
    PlaceAt(*airplane, *flagAirplanePosition);
    PlaceBoyAndCamera();
    PlayAni(*airplane, Const::Airplane::ANIM1, true);
    Util::SetTurnBack(*airplane, 0);
    MoveTo(*eagle, *flagStopBoyRun, 2, [this] {
      PlaceAt(*boy, *eagle);
      TurnInto(*boy);
      Hide(*eagle);
      PlayAni(*boy, Boy::M20::AFRAID, true);
      ShowOption();
    });
    co_await Reach(airplane, flagStopAirplaneFlyIn, 2);
    Show(*security1);
    Show(*security2);
    Show(*doctor);
    MoveTo(*security1, *flagStopSecurity1Fly, 2,
           [this] { PlayAni(*security1, Const::Security::IDLE, true); });
    co_await Util::Delay(0.1f);
    MoveTo(*security2, *flagStopSecurity2Fly, 2,
           [this] { PlayAni(*security2, Const::Security::IDLE, true); });
    co_await Util::Delay(0.1f);
    co_await Reach(doctor, flagStopDoctorFly, 2);
    PlayAni(*doctor, Const::Doctor::IDLE_MACHINE, true);
  }

  // The hippo's arrival: the boy runs on into wave 2, whose cards show when he gets there.
  void RunToNextWave() {
    Hide(*hippo);
    TurnInto(*boy);
    PlayAni(*boy, Boy::M20::RUN, true);
    MoveTo(*boy, *flagStopBoyRunNextWave, 2, [this] {
      PlayAni(*boy, Boy::M20::AFRAID, true);
      PlayAni(*airplane, Const::Airplane::ANIM2, true);
      ShowOption();
    });
    MoveTo(MainCamera(), *flagStopCameraMoveNextWave, 2);
  }
  // The doctor's and each guard's flight from the scene.
  void RunOut(eng::Object& who, float turn, std::string_view ani) {
    Util::SetTurnBack(who, turn);
    PlayAni(who, ani, true);
    eng::Ref<eng::Object> runner = &who;
    MoveTo(who, *flagStopDoctorRunOut, 2, [this, runner] { Hide(*runner); });
  }

  eng::Task PassSequence() override {
    TurnInto(*lion);
    MoveTo(*tiger, *flagStopTigerRun, 3, [this] { Hide(*tiger); });
    MoveTo(*hippo, *flagStopHippoRun, 2, [this] { RunToNextWave(); });
    co_await Util::Delay(1);
    PlayAni(*security1, Const::Security::AFRAID, true);
    PlayAni(*security2, Const::Security::AFRAID, true);
    co_await Util::Delay(0.2f);
    ShowItem();
    RunOut(*doctor, 180, Const::Doctor::RUN_MACHINE);
    co_await Util::Delay(0.2f);
    RunOut(*security1, 0, Const::Security::RUN_AFRAID);
    co_await Util::Delay(0.2f);
    RunOut(*security2, 0, Const::Security::RUN_AFRAID);
    co_await Util::Delay(0.2f);
    Util::SetTurnBack(*airplane, 180);
    MoveTo(*airplane, *flagAirplanePositionNextWave, 8);
    co_await Util::Delay(1);
    NextWave();
    co_await Util::Delay(1);
    Util::SetTurnBack(*airplane, 0);
  }

  eng::Task FailSequence() override {
    TurnInto(*gecko);
    co_await Util::Delay(0.5f);
    PlayAni(*gecko, Const::Gecko::FADE_OUT, false);
    co_await Util::Delay(1);
    PlayAni(*doctor, Const::Doctor::CATCH, true);
    PlayAni(*gecko, Const::Gecko::FADE_OUT, true);
    co_await Util::Delay(2);
    ShowItem();
    PlayAni(*gecko, Const::Gecko::IDLE, true);
    PlayAni(*security1, Const::Security::ELECTRIC, true);
    co_await Util::Delay(0.3f);
    TurnInto(*boy);
    PlayAni(*boy, Boy::M20::ELECTRIC_DIE, true);
    Show(*electric);
    co_await Util::Delay(2);
    ShowResult();
  }

  ENG_OBJECTS(lion, gecko, eagle, airplane, security1, security2, doctor, door, tiger, hippo, electric);
  ENG_OBJECTS(flagCameraPosition2, flagStopCameraMove2, flagAirplanePosition2, flagStopAirplaneMove2);
  ENG_OBJECTS(flagStopDoorMove, flagAirplanePosition, flagStopBoyRun);
  ENG_OBJECTS(flagStopAirplaneFlyIn, flagStopSecurity1Fly, flagStopSecurity2Fly, flagStopDoctorFly);
  ENG_OBJECTS(flagStopDoctorRunOut, flagStopTigerRun, flagStopHippoRun, flagAirplanePositionNextWave);
  ENG_OBJECTS(flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level17
