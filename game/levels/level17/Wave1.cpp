#include "game/levels/level17/Wave1.h"

#include "game/const/Airplane.h"
#include "game/const/Boy2.h"
#include "game/const/Doctor.h"
#include "game/const/Gecko.h"
#include "game/const/Security.h"
#include "game/waves/Util.h"

namespace Map2::Level17 {

namespace {

using Boy = Const::Boy2;

}  // namespace

void Wave1::Fields(eng::FieldList<Wave1>& f) {
  f.Require("boy", &Wave1::boy);
  f.Require("lion", &Wave1::lion);
  f.Require("gecko", &Wave1::gecko);
  f.Require("eagle", &Wave1::eagle);
  f.Require("airplane", &Wave1::airplane);
  f.Require("security1", &Wave1::security1);
  f.Require("security2", &Wave1::security2);
  f.Require("doctor", &Wave1::doctor);
  f.Require("door", &Wave1::door);
  f.Require("tiger", &Wave1::tiger);
  f.Require("hippo", &Wave1::hippo);
  f.Require("electric", &Wave1::electric);
  f.Require("flagCameraPosition2", &Wave1::flagCameraPosition2);
  f.Require("flagStopCameraMove2", &Wave1::flagStopCameraMove2);
  f.Require("flagAirplanePosition2", &Wave1::flagAirplanePosition2);
  f.Require("flagStopAirplaneMove2", &Wave1::flagStopAirplaneMove2);
  f.Require("flagStopDoorMove", &Wave1::flagStopDoorMove);
  f.Require("flagBoyPosition", &Wave1::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave1::flagCameraPosition);
  f.Require("flagAirplanePosition", &Wave1::flagAirplanePosition);
  f.Require("flagStopBoyRun", &Wave1::flagStopBoyRun);
  f.Require("flagStopAirplaneFlyIn", &Wave1::flagStopAirplaneFlyIn);
  f.Require("flagStopSecurity1Fly", &Wave1::flagStopSecurity1Fly);
  f.Require("flagStopSecurity2Fly", &Wave1::flagStopSecurity2Fly);
  f.Require("flagStopDoctorFly", &Wave1::flagStopDoctorFly);
  f.Require("flagStopDoctorRunOut", &Wave1::flagStopDoctorRunOut);
  f.Require("flagStopTigerRun", &Wave1::flagStopTigerRun);
  f.Require("flagStopHippoRun", &Wave1::flagStopHippoRun);
  f.Require("flagAirplanePositionNextWave", &Wave1::flagAirplanePositionNextWave);
  f.Require("flagStopBoyRunNextWave", &Wave1::flagStopBoyRunNextWave);
  f.Require("flagStopCameraMoveNextWave", &Wave1::flagStopCameraMoveNextWave);
}

void Wave1::Start() {
  if (IsCurrentWave()) BeforeStart();
}

void Wave1::OnPass() { PassSequence(); }

void Wave1::OnFail() { FailSequence(); }

eng::Task Wave1::BeforeStart() {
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

eng::Task Wave1::EnterStart() {
  ShowProgressBar();
  PlaceAt(*airplane, *flagAirplanePosition);
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*airplane, Const::Airplane::ANIM1, true);
  Util::SetTurnBack(*airplane, 0);
  MoveTo(*eagle, *flagStopBoyRun, 2, [this] {
    PlaceAt(*boy, *eagle);
    ShowBoy();
    Hide(*eagle);
    PlayAni(*boy, Boy::M20::AFRAID, true);
    ShowOption();
  });
  co_await Reach(airplane, flagStopAirplaneFlyIn, 2);
  Show(*security1);
  Show(*security2);
  Show(*doctor);
  MoveTo(*security1, *flagStopSecurity1Fly, 2, [this] { PlayAni(*security1, Const::Security::IDLE, true); });
  co_await Util::Delay(0.1f);
  MoveTo(*security2, *flagStopSecurity2Fly, 2, [this] { PlayAni(*security2, Const::Security::IDLE, true); });
  co_await Util::Delay(0.1f);
  MoveTo(*doctor, *flagStopDoctorFly, 2, [this] { PlayAni(*doctor, Const::Doctor::IDLE_MACHINE, true); });
}

void Wave1::ShowBoy() { TurnInto({&*boy, &*lion, &*gecko}, *boy, 1); }

void Wave1::ShowLion() { TurnInto({&*boy, &*lion, &*gecko}, *lion, 1); }

void Wave1::ShowGecko() { TurnInto({&*boy, &*lion, &*gecko}, *gecko, 1); }

// The hippo's arrival: the boy runs on into wave 2, whose cards show when he gets there.
void Wave1::RunToNextWave() {
  Hide(*hippo);
  ShowBoy();
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRunNextWave, 2, [this] {
    PlayAni(*boy, Boy::M20::AFRAID, true);
    PlayAni(*airplane, Const::Airplane::ANIM2, true);
    ShowOption();
  });
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, 2);
}

void Wave1::RunOut(eng::Object& who, float turn, std::string_view ani) {
  Util::SetTurnBack(who, turn);
  PlayAni(who, ani, true);
  eng::Ref<eng::Object> runner = &who;
  MoveTo(who, *flagStopDoctorRunOut, 2, [this, runner] { Hide(*runner); });
}

eng::Task Wave1::PassSequence() {
  ShowLion();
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

eng::Task Wave1::FailSequence() {
  ShowGecko();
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
  ShowBoy();
  PlayAni(*boy, Boy::M20::ELECTRIC_DIE, true);
  Show(*electric);
  co_await Util::Delay(2);
  ShowResult();
}

}  // namespace Map2::Level17
