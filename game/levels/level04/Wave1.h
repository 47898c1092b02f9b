#pragma once
#include <functional>

#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level4 {

// The only wave of Level 4. The door slides open, the boy jumps out and runs up to a robot while
// the camera pans along; the cards show when the camera arrives. Pass: the mosquito flies off and
// the robot idles. Fail: the robot walks up and strikes the mouse, which falls dead. Every start,
// a replay after a game over included, plays the whole opening.
//
// Moves are WaveMap::Move routines; the sequences are detached tasks.
class Wave1 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave1>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // Places the boy and the camera and slides the door open.
  void Start() override;

 private:
  // Turns the boy into `form`: the mosquito or the mouse.
  void SwitchForm(eng::Object& form);
  void ShowMosquito();
  void ShowMouse();

  void DoorOpened();
  eng::Task BoyLanded();
  void BoyStopped();
  eng::Task PassSequence();
  eng::Task FailSequence();
  eng::Task RobotArrived();
  eng::Task MouseFell();

  float speedBoyJump = 1;
  float speedBoyRun = 2;
  float speedRobotWalk = 1.5f;
  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> mouse;
  eng::Ref<eng::Object> mosquito;
  eng::Ref<eng::Object> robot;
  eng::Ref<eng::Object> door;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopDoorMove;
  eng::Ref<eng::Object> flagStopBoyJump;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopMosquitoFly;
  eng::Ref<eng::Object> flagStopRobotWalk;
  eng::Ref<eng::Object> flagStopMouseDie;
};

}  // namespace Map2::Level4
