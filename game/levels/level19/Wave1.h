#pragma once
#include "game/const/Mouse.h"
#include "game/const/Security.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level19 {

// A bird lands and becomes the boy; a hologram speaks to him. Pass: a cockroach crawls off, an
// aircraft takes the wreck away and the guards take their posts for wave 2. Fail: a mouse walks
// off and chokes.
class Wave1 : public BoyWave {
 public:
  // The move into wave 2 once the aircraft has gone.
  eng::Task OnNextWave() {
    Hide(*airplane);
    PlaceAt(MainCamera(), *flagCameraPositionNextWave);
    MoveTo(MainCamera(), *flagStopCameraMoveNextWave, 2);
    co_await Reach(security1, flagStopSecurity1RunNextWave, 2);
    PlayAni(*security1, Const::Security::IDLE, true);
    co_await Reach(security2, flagStopSecurity2RunNextWave, 2);
    PlayAni(*security2, Const::Security::IDLE, true);
    ShowOption();
  }

 private:
  eng::Task Introduction() override {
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
  void ShowBoy() {
    TurnInto(*boy);
    Hide(*bird);
  }

  eng::Task AirplaneIn();

  eng::Task PassSequence() override {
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

  eng::Task FailSequence() override {
    TurnInto(*mouse);
    co_await Util::Delay(1);
    PlayAni(*mouse, Const::Mouse::WALK, true);
    co_await Reach(mouse, flagStopToAirplaneDie, 2);
    EndWith(*mouse, Const::Mouse::CHOKE, false, 3);
  }

  ENG_OBJECTS(bird, cockroach, mouse, hologram, messageHologram, airplane, airplaneDie, security1, security2);
  ENG_OBJECTS(flagStopToAirplaneDie, flagStopAirplaneIn, flagStopAirplaneOut, flagCameraPositionNextWave);
  ENG_OBJECTS(flagStopCameraMoveNextWave, flagStopSecurity1RunNextWave, flagStopSecurity2RunNextWave);
};

}  // namespace Map2::Level19
