#pragma once
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level18 {

// The dinosaur flies on over the scrolling sky with the aircraft behind it. Pass: a small bird
// slips away and the aircraft flies off; the level is won. Fail: an eagle scatters a flock and the
// laser brings it down.
class Wave3 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave3>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  void Start() override;

 private:
  void ShowDino();
  void ShowBird();
  void ShowEgale();
  // Sends every flock bird towards a random point to the left, made a target object under the
  // level so that it goes with the level.
  void MoveBirds();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> dino;
  eng::Ref<eng::Object> bird;
  eng::Ref<eng::Object> eagle;
  eng::Ref<eng::Object> airplane;
  eng::Ref<eng::Object> laser;
  eng::Ref<eng::Object> background;
  std::vector<eng::Ref<eng::Object>> birds;
  eng::Ref<eng::Object> flagDinoPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopDinoFly;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopAirplaneFly;
  eng::Ref<eng::Object> flagStopAirplaneFlyOut;
};

}  // namespace Map2::Level18
