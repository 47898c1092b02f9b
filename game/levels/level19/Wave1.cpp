#include "game/levels/level19/Wave1.h"

#include "game/const/Boy2.h"
#include "game/const/Mouse.h"
#include "game/const/Security.h"
#include "game/waves/Util.h"

namespace Map2::Level19 {

namespace {

using Boy = Const::Boy2;

}  // namespace

eng::Task Wave1::Introduction() {
  PlaceAt(MainCamera(), *flagCameraPosition);
  co_await Reach(bird, flagBoyPosition, 2);
  ShowBoy();
  PlayAni(*boy, Boy::M20::AFRAID, true);
  co_await Util::Delay(0.5f);
  Show(*hologram);
  co_await Util::Delay(1);
  co_await Say(hologram, messageHologram, 0.5f, 0.5f, 2);
  co_await Util::Delay(1);
  ShowOption();
}

// Wave 1's boy also takes the bird's place.
void Wave1::ShowBoy() {
  TurnInto(*boy);
  Hide(*bird);
}

eng::Task Wave1::PassSequence() {
  TurnInto(*cockroach);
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

eng::Task Wave1::OnNextWave() {
  Hide(*airplane);
  PlaceAt(MainCamera(), *flagCameraPositionNextWave);
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, 2);
  co_await Reach(security1, flagStopSecurity1RunNextWave, 2);
  PlayAni(*security1, Const::Security::IDLE, true);
  co_await Reach(security2, flagStopSecurity2RunNextWave, 2);
  PlayAni(*security2, Const::Security::IDLE, true);
  ShowOption();
}

eng::Task Wave1::FailSequence() {
  TurnInto(*mouse);
  co_await Util::Delay(1);
  PlayAni(*mouse, Const::Mouse::WALK, true);
  co_await Reach(mouse, flagStopToAirplaneDie, 2);
  MouseChoked();
}

eng::Task Wave1::MouseChoked() {
  ShowItem();
  PlayAni(*mouse, Const::Mouse::CHOKE, false);
  co_await Util::Delay(3);
  ShowResult();
}

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level19
