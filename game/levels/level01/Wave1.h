#pragma once
#include <string_view>
#include <vector>

#include "game/waves/WaveMap.h"

namespace Map2::Level1 {

// The only wave of Level 1. The opening: the boy's shadow walks in the machine while animal
// pictures cycle, the doctors worry as the ground shakes, the machine explodes and the boy runs
// through the doctors' room up to a laser, where the cards show. Pass: the mouse bites the laser's
// cable and the boy runs on. Fail: the mosquito flies into the beam and falls. A replay after the
// game over starts at the laser view with the boy already running. A player who has seen the
// opening before (Level 1 passed, or a level entered before this one) may tap anywhere during it
// to go straight to that run and the cards; the first play ever shows it all.
//
// Moves are frame ticks guarded by the is* flags; every sequence is a detached task, so it runs on
// after the level is destroyed until it touches one of the level's objects.
class Wave1 : public WaveMap {
 public:
  Wave1();

  // True while any of the move flags is set.
  bool AnyMoveRunning() const;
  // Whether the store says the player has seen the opening: Level 1 passed, or this is not the
  // first level load.
  static bool IntroductionSeen();

 protected:
  // Checks what the content field declarations cannot: list lengths and components the sequences use.
  void Awake() override;
  // The opening on a normal start; the run to the laser on a replay after a game over.
  void Start() override;
  // One step of every move whose flag is set, in a fixed order.
  void Tick(float dt) override;

 private:
  void ChangeToCamera(int index);
  void ChangeAnimal();
  // The skip control's tap: the level built again past its opening.
  void SkipIntroduction();
  eng::Task ShowDark();
  void HideDark();
  void SetNextScene();
  void SetPreviewScene();
  void SetAniNextScene2();

  void BoyWalkArrived();
  void BoyRun2Arrived();
  eng::Task ShadowArrived();
  eng::Task DoctorsSequence();
  eng::Task MachineSequence();
  eng::Task BoyAfraidSequence();
  eng::Task LaserSequence();
  eng::Task PassSequence() override;
  eng::Task FailSequence() override;
  eng::Task MosquitoDeathSequence();

  eng::Field<float> speedMoveBoyShadow{this, "speedMoveBoyShadow", 1};
  eng::Field<float> speedBoyRun{this, "speedBoyRun", 2};
  eng::Field<float> speedMosquito{this, "speedMosquito", 2};
  eng::Field<float> speedBoyJump{this, "speedBoyJump", 2};
  ENG_OBJECTS(boyShadow, boy, dark, demo, doctor1, doctor2, laser, mosquito, mouse, electricDie);
  ENG_OBJECTS(electricMouse, electric1, electric2, messageDoctor1, messageDoctor2, messageBoy, smokeFire);
  ENG_OBJECTS(smokeMosquito, explosion, dust, machine1, machine2, earthquake, flagStopBoyWalk);
  ENG_OBJECTS(flagBoyPosition, flagBoyShadowPosition, flagStopBoyShadowMove, flagStopBoyRun);
  ENG_OBJECTS(flagStopBoyWalk2, flagStopFly, flagStopBoyRun2, flagStopBoyJump);
  // Optional: the tap-anywhere control offered over a seen opening.
  eng::Field<eng::Ref<eng::Object>> skip{this, "skip"};
  Objects cameras{this, "cameras"};
  Objects animals{this, "animals"};
  eng::Field<int> indexAnimal{this, "indexAnimal", 0};
  eng::Field<bool> isMoveBoyShadow{this, "isMoveBoyShadow", false};
  eng::Field<bool> isBoyWalk{this, "isBoyWalk", false};
  eng::Field<bool> isBoyRun{this, "isBoyRun", false};
  eng::Field<bool> isBoyWalkNextScene{this, "isBoyWalkNextScene", false};
  eng::Field<bool> isMosquitoFly{this, "isMosquitoFly", false};
  eng::Field<bool> isBoyRun2{this, "isBoyRun2", false};
  eng::Field<bool> isBoyJump{this, "isBoyJump", false};
};

}  // namespace Map2::Level1
