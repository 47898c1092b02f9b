#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level18 {

// The aircraft flies in at the boy. Pass: a flying dinosaur flies off, the sky starts scrolling
// and the aircraft turns and follows. Fail: a monkey jumps into the beams and falls.
class Wave2 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave2>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  void Start() override;

 private:
  void ShowBoy();
  void ShowDino();
  void ShowMonkey();
  void DinoArrived();

  void PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> dino;
  eng::Ref<eng::Object> monkey;
  eng::Ref<eng::Object> airplane;
  eng::Ref<eng::Object> laser1;
  eng::Ref<eng::Object> laser2;
  eng::Ref<eng::Object> background;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopAirplaneFly;
  eng::Ref<eng::Object> flagStopDinoFlyNextWave;
  eng::Ref<eng::Object> flagStopCameraMoveNextWave;
  eng::Ref<eng::Object> flagStopAirplaneFlyNextWave;
  eng::Ref<eng::Object> flagStopMonkeyJump;
};

}  // namespace Map2::Level18
