#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level16 {

// The mountain rumbles and shakes, a stone stands in the way and the boy stands afraid. Pass: a
// hippo breaks the stone, the boy runs on, the shaking stops and three stones start to fall as he
// arrives at wave 2. Fail: a cow butts and goes crazy; the shaking goes on.
class Wave1 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave1>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when this is the stored wave.
  void Start() override;

 private:
  eng::Task BoyStopped();
  void ShowBoy();
  void ShowHippo();
  void ShowCow();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> hippo;
  eng::Ref<eng::Object> cow;
  eng::Ref<eng::Object> stone;
  eng::Ref<eng::Object> stoneBreak;
  eng::Ref<eng::Object> collider1;
  eng::Ref<eng::Object> stone1;
  eng::Ref<eng::Object> stone2;
  eng::Ref<eng::Object> stone3;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopBoyRunNextWave;
  eng::Ref<eng::Object> flagStopCameraMoveNextWave;
};

}  // namespace Map2::Level16
