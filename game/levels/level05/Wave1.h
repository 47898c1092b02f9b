#pragma once
#include <functional>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level5 {

// The only wave of Level 5. The camera pans while the boy runs in and stops in fear and three
// guards run up; the cards show when the camera arrives. Pass: the dinosaur stamps, the ground
// shakes, the guards flee and the boy runs off. Fail: a guard strikes the tiger with electricity.
// Every start, a replay after a game over included, plays the whole opening.
//
// Moves are WaveMap::Move routines stepping twice the frame's duration; the sequences are
// detached tasks.
class Wave1 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave1>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // Places the boy and the camera and starts the pan and the boy's run.
  void Start() override;

 private:
  // Turns the boy into `form`: the boy, the dinosaur or the tiger.
  void SwitchForm(eng::Object& form);
  void ShowBoy();
  void ShowDino();
  void ShowTiger();
  // The three guards, in field order.
  std::vector<eng::Object*> Guards() const;

  void BoyStopped();
  void GuardsArrived();
  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> dino;
  eng::Ref<eng::Object> tiger;
  eng::Ref<eng::Object> security;
  eng::Ref<eng::Object> security1;
  eng::Ref<eng::Object> security2;
  eng::Ref<eng::Object> security3;
  eng::Ref<eng::Object> electric;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopSecurityRun;
  eng::Ref<eng::Object> flagStopBoyRunOut;
  eng::Ref<eng::Object> flagStopSecurityRunOut;
};

}  // namespace Map2::Level5
