#include "game/levels/level19/Wave1.h"

#include "game/const/Boy2.h"
#include "game/const/Mouse.h"
#include "game/const/Security.h"
#include "game/waves/Util.h"

namespace Map2::Level19 {

namespace {

using Boy = Const::Boy2;

}  // namespace

void Wave1::Fields(eng::FieldList<Wave1>& f) {
  f.Require("bird", &Wave1::bird);
  f.Require("boy", &Wave1::boy);
  f.Require("cockroach", &Wave1::cockroach);
  f.Require("mouse", &Wave1::mouse);
  f.Require("hologram", &Wave1::hologram);
  f.Require("messageHologram", &Wave1::messageHologram);
  f.Require("airplane", &Wave1::airplane);
  f.Require("airplaneDie", &Wave1::airplaneDie);
  f.Require("security1", &Wave1::security1);
  f.Require("security2", &Wave1::security2);
  f.Require("flagBoyPosition", &Wave1::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave1::flagCameraPosition);
  f.Require("flagStopToAirplaneDie", &Wave1::flagStopToAirplaneDie);
  f.Require("flagStopAirplaneIn", &Wave1::flagStopAirplaneIn);
  f.Require("flagStopAirplaneOut", &Wave1::flagStopAirplaneOut);
  f.Require("flagCameraPositionNextWave", &Wave1::flagCameraPositionNextWave);
  f.Require("flagStopCameraMoveNextWave", &Wave1::flagStopCameraMoveNextWave);
  f.Require("flagStopSecurity1RunNextWave", &Wave1::flagStopSecurity1RunNextWave);
  f.Require("flagStopSecurity2RunNextWave", &Wave1::flagStopSecurity2RunNextWave);
}

void Wave1::Start() {
  if (IsCurrentWave()) Introduction();
}

void Wave1::OnPass() { PassSequence(); }

void Wave1::OnFail() { FailSequence(); }

eng::Task Wave1::Introduction() {
  PlaceAt(MainCamera(), *flagCameraPosition);
  co_await Reach(bird, flagBoyPosition, 2);
  ShowBoy();
  PlayAni(*boy, Boy::M20::AFRAID, true);
  co_await Util::Delay(0.5f);
  Show(*hologram);
  co_await Util::Delay(1);
  Show(*messageHologram);
  Util::ShowMessage(*hologram, *messageHologram, 0.5f, 0.5f);
  co_await Util::Delay(2);
  Hide(*messageHologram);
  co_await Util::Delay(1);
  ShowOption();
}

// Wave 1's boy also takes the bird's place.
void Wave1::ShowBoy() {
  TurnInto({&*boy, &*cockroach, &*mouse}, *boy, 1);
  Hide(*bird);
}

void Wave1::ShowCockroach() { TurnInto({&*boy, &*cockroach, &*mouse}, *cockroach, 1); }

void Wave1::ShowMouse() { TurnInto({&*boy, &*cockroach, &*mouse}, *mouse, 1); }

eng::Task Wave1::PassSequence() {
  ShowCockroach();
  co_await Util::Delay(1);
  co_await Reach(cockroach, flagStopToAirplaneDie, 2);
  Hide(*cockroach);
  Hide(*hologram);
  Show(*airplane);
  co_await Reach(airplane, flagStopAirplaneIn, 3);
  ShowItem();
  airplaneDie->SetParent(&*airplane, true);
  co_await Util::Delay(1);
  co_await Reach(airplane, flagStopAirplaneOut, 3);
  NextWave();
  OnNextWave();
}

void Wave1::OnNextWave() {
  Hide(*airplane);
  PlaceAt(MainCamera(), *flagCameraPositionNextWave);
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, 2);
  MoveTo(*security1, *flagStopSecurity1RunNextWave, 2, [this] {
    PlayAni(*security1, Const::Security::IDLE, true);
    MoveTo(*security2, *flagStopSecurity2RunNextWave, 2, [this] {
      PlayAni(*security2, Const::Security::IDLE, true);
      ShowOption();
    });
  });
}

eng::Task Wave1::FailSequence() {
  ShowMouse();
  co_await Util::Delay(1);
  PlayAni(*mouse, Const::Mouse::WALK, true);
  MoveTo(*mouse, *flagStopToAirplaneDie, 2, [this] { MouseChoked(); });
}

eng::Task Wave1::MouseChoked() {
  ShowItem();
  PlayAni(*mouse, Const::Mouse::CHOKE, false);
  co_await Util::Delay(3);
  ShowResult();
}

}  // namespace Map2::Level19
