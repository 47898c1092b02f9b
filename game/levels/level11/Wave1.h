#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level11 {

// The flying dinosaur lands and turns back into the boy, who is lost; then the cards show.
// Pass: a wolf sniffs and follows the trail, leaving footprints, and the boy runs on into wave 2.
// Fail: a dog sniffs around and faints.
class Wave1 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave1>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when this is the stored wave.
  void Start() override;

 private:
  eng::Task Introduction();
  eng::Task PassSequence();
  eng::Task FailSequence();
  eng::Task WolfArrived();
  eng::Task DogFainted();
  // Endless: a footprint copy behind the wolf at once, then every second.
  eng::Task ShowFootPrint();
  void HideFootPrint();
  void ShowBoy();
  void ShowDog();
  void ShowWolf();
  void ShowDino3();

  eng::RoutineHandle footPrintRoutine;
  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> dog;
  eng::Ref<eng::Object> wolf;
  eng::Ref<eng::Object> dino3;
  eng::Ref<eng::Object> footPrint;
  eng::Ref<eng::Object> messageBoy;
  eng::Ref<eng::Object> messageDog;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopDogSmell;
  eng::Ref<eng::Object> flagStopCameraMoveWithDog;
  eng::Ref<eng::Object> flagStopWolfSmell;
  eng::Ref<eng::Object> flagStopCameraMoveWithWolf;
  eng::Ref<eng::Object> flagBoyRunNextWave;
  eng::Ref<eng::Object> flagStopCameraMoveNextWave;
};

}  // namespace Map2::Level11
