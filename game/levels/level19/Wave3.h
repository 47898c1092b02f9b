#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/levels/level19/GateWave.h"

namespace Map2::Level19 {

// The robot walks out of the gate at the boy. Pass: a mouse jumps into it, the robot shorts out
// and the boy runs off; the level is won. Fail: a rhino charges and the robot nets it.
class Wave3 : public GateWave {
 public:
  static void Fields(eng::FieldList<Wave3>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  void Start() override;

 private:
  void ShowBoy();
  void ShowMouse();
  void ShowRhino();
  eng::Task MouseLanded();
  eng::Task NetLanded();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> mouse;
  eng::Ref<eng::Object> rhino;
  eng::Ref<eng::Object> net;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopMouseJump;
  eng::Ref<eng::Object> flagStopNetMove;
  eng::Ref<eng::Object> flagStopBoyRunOut;
};

}  // namespace Map2::Level19
