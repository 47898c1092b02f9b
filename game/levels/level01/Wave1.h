#pragma once
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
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
  static void Fields(eng::FieldList<Wave1>& f);

  Wave1();

  void OnPass() override;
  void OnFail() override;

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
  // Turns the boy into `form`: the boy, the mosquito or the mouse.
  void SwitchForm(eng::Object& form, int smokeOffsetTop);
  void ShowBoy();
  void ShowMosquito();
  void ShowMouse();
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
  eng::Task PassSequence();
  eng::Task FailSequence();
  eng::Task MosquitoDeathSequence();

  float speedMoveBoyShadow = 1;
  float speedBoyRun = 2;
  float speedMosquito = 2;
  float speedBoyJump = 2;
  eng::Ref<eng::Object> boyShadow;
  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> dark;
  eng::Ref<eng::Object> skip;  // optional: the tap-anywhere control offered over a seen opening
  std::vector<eng::Ref<eng::Object>> cameras;
  eng::Ref<eng::Object> demo;
  std::vector<eng::Ref<eng::Object>> animals;
  eng::Ref<eng::Object> doctor1;
  eng::Ref<eng::Object> doctor2;
  eng::Ref<eng::Object> laser;
  eng::Ref<eng::Object> mosquito;
  eng::Ref<eng::Object> mouse;
  eng::Ref<eng::Object> electricDie;
  eng::Ref<eng::Object> electricMouse;
  eng::Ref<eng::Object> electric1;
  eng::Ref<eng::Object> electric2;
  eng::Ref<eng::Object> messageDoctor1;
  eng::Ref<eng::Object> messageDoctor2;
  eng::Ref<eng::Object> messageBoy;
  eng::Ref<eng::Object> smokeFire;
  eng::Ref<eng::Object> smokeMosquito;
  eng::Ref<eng::Object> explosion;
  eng::Ref<eng::Object> dust;
  eng::Ref<eng::Object> machine1;
  eng::Ref<eng::Object> machine2;
  eng::Ref<eng::Object> earthquake;
  eng::Ref<eng::Object> flagStopBoyWalk;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagBoyShadowPosition;
  eng::Ref<eng::Object> flagStopBoyShadowMove;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopBoyWalk2;
  eng::Ref<eng::Object> flagStopFly;
  eng::Ref<eng::Object> flagStopBoyRun2;
  eng::Ref<eng::Object> flagStopBoyJump;
  int indexAnimal = 0;
  bool isMoveBoyShadow = false;
  bool isBoyWalk = false;
  bool isBoyRun = false;
  bool isBoyWalkNextScene = false;
  bool isMosquitoFly = false;
  bool isBoyRun2 = false;
  bool isBoyJump = false;
};

}  // namespace Map2::Level1
