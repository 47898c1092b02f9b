#pragma once
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level3 {

// The only wave of Level 3. The boy runs in with the camera, stops in fear and a wall closes the
// way back; then the cards show. Pass: the gorilla shouts and climbs while the side walls creep in,
// and the door above falls away. Fail: the turtle curls up while the side walls close in fast.
//
// Every move is a WaveMap::Move routine; the sequences are detached tasks.
class Wave1 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave1>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // Checks what the content field declarations cannot: list lengths and components the sequences use.
  void Awake() override;
  // The run-in: camera and boy, then the wall, then the cards.
  void Start() override;

 private:
  void PreparePlay();
  void BoyStopped();
  // Starts both side walls towards their flags at speedWallMove / decrease.
  void MoveWall(float decrease);
  // Turns the boy into `form`: the gorilla or the turtle.
  void SwitchForm(eng::Object& form);
  void ShowGorilla();
  void ShowTurtle();

  eng::Task PassSequence();
  eng::Task FailSequence();

  float speedBoyRun = 1.5f;
  float speedWallMove = 1.5f;
  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> gorilla;
  eng::Ref<eng::Object> turtle;
  eng::Ref<eng::Object> wall;
  eng::Ref<eng::Object> wallLeft;
  eng::Ref<eng::Object> wallRight;
  eng::Ref<eng::Object> door;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopWallMove;
  eng::Ref<eng::Object> flagStopWallLeftMove;
  eng::Ref<eng::Object> flagStopWallRightMove;
};

}  // namespace Map2::Level3
