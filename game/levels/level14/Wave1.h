#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level14 {

// The boy runs onto a wooden bridge, screams, and the bridge starts to break under him.
// Pass: an elephant falls with the bridge, crawls up and climbs out with the camera following, and
// the boy runs on to the plant of wave 2. Fail: a cheetah falls with the bridge and dies.
class Wave1 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave1>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when this is the stored wave.
  void Start() override;

 private:
  void BoyOnBridge();
  void ShowBoy();
  void ShowElephant();
  void ShowCheetah();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> elephant;
  eng::Ref<eng::Object> cheetah;
  eng::Ref<eng::Object> woodBridge;
  eng::Ref<eng::Object> mask;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopCameraMoveWithBoyRun;
  eng::Ref<eng::Object> flagStopElephantJump;
  eng::Ref<eng::Object> flagStopCameraMoveWithElephantJump;
  eng::Ref<eng::Object> flagBoyPositionNextWave;
  eng::Ref<eng::Object> flagStopBoyRunNextWave;
};

}  // namespace Map2::Level14
