#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level18 {

// The boy runs in between two laser guns and calls out. Pass: a spider walks under the beams and
// the boy comes back facing the aircraft that flies in. Fail: a bird flies into the beams and falls.
class Wave1 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave1>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  void Start() override;

 private:
  eng::Task Introduction();
  void ShowBoy();
  void ShowSpider();
  void ShowBird();
  void SpiderArrived();
  // The reveal of this wave's answer, once: at the latest when the spider arrives, because
  // NextWave then loads the next wave's cards and a later reveal would mark those.
  void Reveal();
  eng::Task BirdShot();

  eng::Task PassSequence();
  void FailSequence();

  bool revealed = false;
  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> spider;
  eng::Ref<eng::Object> bird;
  eng::Ref<eng::Object> laser1;
  eng::Ref<eng::Object> laser2;
  eng::Ref<eng::Object> airplane;
  eng::Ref<eng::Object> messageBoy;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopSpiderWalk;
  eng::Ref<eng::Object> flagStopCameraMoveWithSpider;
  eng::Ref<eng::Object> flagStopBirdFly;
  eng::Ref<eng::Object> flagStopCameraMoveWithBird;
  eng::Ref<eng::Object> flagBoyPositionNextWave;
  eng::Ref<eng::Object> flagStopAirplaneFly;
};

}  // namespace Map2::Level18
