#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/const/Eagle.h"
#include "game/effects/BackgroundInfinite.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level18 {

// The dinosaur flies on over the scrolling sky with the aircraft behind it. Pass: a small bird
// slips away and the aircraft flies off; the level is won. Fail: an eagle scatters a flock and the
// laser brings it down.
class Wave3 : public WaveMap {
  eng::Task Introduction() override {
    Need<BackgroundInfinite>(*background).Move();
    Show(*dino);
    PlaceAt(*dino, *flagDinoPosition);
    PlaceAt(MainCamera(), *flagCameraPosition);
    Util::SetTurnBack(*airplane, 180);
    Show(*airplane);
    MoveTo(*airplane, *flagStopAirplaneFly, 4);
    MoveTo(*dino, *flagStopDinoFly, 2);
    co_await Reach(&MainCamera(), flagStopCameraMove, 2);
    ShowOption();
  }

  // Sends every flock bird towards a random point to the left, made a target object under the
  // level so that it goes with the level.
  void MoveBirds() {
    for (const eng::Ref<eng::Object>& flockBird : birds) {
      if (!flockBird) continue;
      const auto x = static_cast<float>(world().random().Range(-5, -20));
      const auto y = static_cast<float>(world().random().Range(-20, 20));
      world().trace().Write(
          "log", {{"text", std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y))}});
      eng::Object& target = Spawn("Target", {x, y, 0});
      MoveTo(*flockBird, target, 4);
    }
  }

  eng::Task PassSequence() override {
    PlaceAt(*bird, *dino);
    Util::SetTurnBack(*bird, 180);
    TurnInto(*bird);
    co_await Util::Delay(1);
    co_await EndAt(airplane, flagStopAirplaneFlyOut, 4);
  }

  eng::Task FailSequence() override {
    TurnInto(*eagle);
    MoveBirds();
    co_await Util::Delay(0.5f);
    Show(*laser);
    co_await Util::Delay(0.2f);
    ShowItem();
    PlayAni(*eagle, Const::Eagle::DIE, true);
    SetGravity(*eagle, 1);
    co_await Util::Delay(1);
    ShowResult();
  }

  ENG_OBJECTS(dino, bird, eagle, airplane, laser, background, flagDinoPosition, flagCameraPosition);
  ENG_OBJECTS(flagStopDinoFly, flagStopCameraMove, flagStopAirplaneFly, flagStopAirplaneFlyOut);
  Objects birds{this, "birds"};
};

}  // namespace Map2::Level18
