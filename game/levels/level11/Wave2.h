#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level11 {

// The way ahead is a windy pass. Pass: a snake slithers to the stone and on past it in the wind,
// and the boy runs on and is hungry (wave 3). Fail: an eagle flies up and the wind carries it off.
class Wave2 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave2>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when the level is entered at this wave.
  void Start() override;

 private:
  eng::Task PassSequence();
  eng::Task FailSequence();
  void SnakeAtStone();
  void SnakePassed();
  eng::Task Hungry();
  eng::Task EagleCaught();
  void ShowBoy();
  void ShowSnake();
  void ShowEagle();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> snake;
  eng::Ref<eng::Object> eagle;
  eng::Ref<eng::Object> wind;
  eng::Ref<eng::Object> messageBoy;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopCameraveMoveWithBoy;
  eng::Ref<eng::Object> flagStopSnakeMoveToStone;
  eng::Ref<eng::Object> flagStopSnakeMoveToEnd;
  eng::Ref<eng::Object> flagStopCameraMoveWithSnake;
  eng::Ref<eng::Object> flagStopEagleFly;
  eng::Ref<eng::Object> flagStopEgleFlyWithWind;
  eng::Ref<eng::Object> flagStopCameraMoveWithEagle;
  eng::Ref<eng::Object> flagStopBoyRunNextWave;
  eng::Ref<eng::Object> flagStopCameraMoveNextWave;
};

}  // namespace Map2::Level11
