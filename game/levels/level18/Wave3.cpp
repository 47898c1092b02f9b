#include "game/levels/level18/Wave3.h"

#include <string>

#include "engine/core/World.h"
#include "game/const/Eagle.h"
#include "game/effects/BackgroundInfinite.h"
#include "game/waves/Util.h"

namespace Map2::Level18 {

eng::Task Wave3::Introduction() {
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

void Wave3::MoveBirds() {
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

eng::Task Wave3::PassSequence() {
  PlaceAt(*bird, *dino);
  Util::SetTurnBack(*bird, 180);
  TurnInto(*bird);
  co_await Util::Delay(1);
  ShowItem();
  co_await Reach(airplane, flagStopAirplaneFlyOut, 4);
  ShowResult();
}

eng::Task Wave3::FailSequence() {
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

const eng::Registered<Wave3> registered;

}  // namespace Map2::Level18
