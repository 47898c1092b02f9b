#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level13 {

// The boy stands on the river bank; the cards are up from the start (no ShowOption here). Pass: a
// snake swims across, the boy sits on a plank, the camera jumps on, his way is blocked and a second
// plank drifts up (the wave-2 cards). Fail: a fish leaps and a crocodile bites it.
class Wave1 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave1>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when this is the stored wave.
  void Start() override;

 private:
  eng::Task PassSequence();
  eng::Task SnakeAcross();
  eng::Task FailSequence();
  void ShowBoy();
  void ShowSnake();
  void ShowFish();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> snake;
  eng::Ref<eng::Object> fish;
  eng::Ref<eng::Object> corcodie;
  eng::Ref<eng::Object> wood;
  eng::Ref<eng::Object> wood2;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopSnakeSwim;
  eng::Ref<eng::Object> flagStopCameraMoveWithSnake;
  eng::Ref<eng::Object> flagCameraPositionNextWave;
  eng::Ref<eng::Object> flagStopWoodDrift;
  eng::Ref<eng::Object> flagStopFishJump;
};

}  // namespace Map2::Level13
