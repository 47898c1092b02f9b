#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level20 {

// The boy runs in before a guard and the doctor. Pass: as a dragon he burns them both and the
// level, the last of the map, is won. Fail: as a dinosaur he is caught under the guard's net.
class Wave3 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave3>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when the level is entered at this wave (after a continue).
  void Start() override;

 private:
  void ShowBoy();
  void ShowDragon();
  void ShowDino();
  eng::Task NetArrived();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> dragon;
  eng::Ref<eng::Object> dino;
  // The one animated guard of this wave (the guards' group is Wave1's and Wave2's `security`).
  eng::Ref<eng::Object> security;
  eng::Ref<eng::Object> doctor;
  eng::Ref<eng::Object> net;
  eng::Ref<eng::Object> fire;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagSecurityPosition;
  eng::Ref<eng::Object> flagNetPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopNetMove;
};

}  // namespace Map2::Level20
