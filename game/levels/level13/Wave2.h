#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/levels/level13/DarkWave.h"

namespace Map2::Level13 {

// Water blocks the way. Pass: a bird flies up and over to the far side, the boy looks about, runs
// on and the scene goes dark; he thinks, and the wave-3 cards show. Fail: a kangaroo jumps, falls
// and drops into the water.
class Wave2 : public DarkWave {
 public:
  static void Fields(eng::FieldList<Wave2>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when the level is entered at this wave; the boy stays where he stands.
  void Start() override;

 private:
  eng::Task PassSequence();
  eng::Task BirdAtTop();
  eng::Task Landing();
  eng::Task InTheDark();
  eng::Task FailSequence();
  void KangarooFell();
  void ShowBoy();
  void ShowBird();
  void ShowKangaroo();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> bird;
  eng::Ref<eng::Object> kangaroo;
  eng::Ref<eng::Object> wood;
  eng::Ref<eng::Object> dark;
  eng::Ref<eng::Object> messageBoy;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopWoodDrift;
  eng::Ref<eng::Object> flagStopBirdFlyUp;
  eng::Ref<eng::Object> flagStopBirdFlyDown;
  eng::Ref<eng::Object> flagStopCameraMoveWithBird;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopCameraMoveNextWave;
  eng::Ref<eng::Object> flagStopKangarooJump;
  eng::Ref<eng::Object> flagDownKangaroo;
};

}  // namespace Map2::Level13
