#pragma once
#include "engine/core/RoutineHandle.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level11 {

// The flying dinosaur lands and turns back into the boy, who is lost; then the cards show.
// Pass: a wolf sniffs and follows the trail, leaving footprints, and the boy runs on into wave 2.
// Fail: a dog sniffs around and faints.
class Wave1 : public WaveMap {
 protected:
 private:
  eng::Task Introduction() override;
  eng::Task PassSequence() override;
  eng::Task FailSequence() override;
  eng::Task WolfArrived();
  eng::Task DogFainted();
  // Endless: a footprint copy behind the wolf at once, then every second.
  eng::Task ShowFootPrint();
  void HideFootPrint();

  eng::RoutineHandle footPrintRoutine;
  ENG_OBJECTS(boy, dog, wolf, dino3, footPrint, messageBoy, messageDog, flagBoyPosition, flagCameraPosition);
  ENG_OBJECTS(flagStopDogSmell, flagStopCameraMoveWithDog, flagStopWolfSmell, flagStopCameraMoveWithWolf);
  ENG_OBJECTS(flagBoyRunNextWave, flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level11
