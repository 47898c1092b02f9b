/*
 * Builds the boy's entrances and exits from WaveMap's placing, moving and animation steps. An
 * entrance first puts boy and camera back at their flags, then starts the animation and waits for
 * a move; RunOff waits for the boy and then asks for the result popup.
 */
#include "game/waves/BoyWave.h"

#include <utility>

void BoyWave::PlaceBoyAndCamera() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
}

eng::Task BoyWave::RunIn(std::string_view ani, eng::Ref<eng::Object> stop, float speed) {
  PlaceBoyAndCamera();
  if (!ani.empty()) PlayAni(*boy, ani, true);
  co_await Reach(boy, stop, speed);
}

eng::Task BoyWave::RunIn(std::string_view ani, eng::Object& stop, float speed,
                         eng::Ref<eng::Object> cameraStop, float cameraSpeed,
                         std::function<void()> onArrive) {
  PlaceBoyAndCamera();
  if (!ani.empty()) PlayAni(*boy, ani, true);
  // This move is not awaited, so boy and camera travel side by side and either may arrive first.
  MoveTo(*boy, stop, speed, std::move(onArrive));
  co_await Reach(&MainCamera(), cameraStop, cameraSpeed);
}

void BoyWave::BackToBoy(eng::Object& form) {
  PlaceAt(*boy, form);
  TurnInto(*boy);
  PlayAni(*boy, Boy::M20::RUN, true);
}

eng::Task BoyWave::RunOff(eng::Ref<eng::Object> stop, float speed, std::string_view ani) {
  TurnInto(*boy);
  PlayAni(*boy, ani, true);
  co_await Reach(boy, stop, speed);
  ShowResult();
}
