#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level17 {

// Two rockets wait for the boy. Pass: a pangolin takes both blasts and walks out, and the level
// is won. Fail: a dinosaur is hit by a rocket and dies.
class Wave3 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave3>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  void Start() override;

 private:
  eng::Task Introduction();
  void ShowBoy();
  void ShowPangolin();
  void ShowDino();
  eng::Task DinoHit();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> pangolin;
  eng::Ref<eng::Object> dino;
  eng::Ref<eng::Object> airplane;
  eng::Ref<eng::Object> rocket1;
  eng::Ref<eng::Object> rocket2;
  eng::Ref<eng::Object> explosion1;
  eng::Ref<eng::Object> explosion2;
  eng::Ref<eng::Object> explosion3;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagAirplanePosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopRocket1Fly;
  eng::Ref<eng::Object> flagStopRocket2Fly;
  eng::Ref<eng::Object> flagStopRocket3Fly;
  eng::Ref<eng::Object> flagStopPangolinOut;
};

}  // namespace Map2::Level17
