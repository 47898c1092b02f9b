#pragma once
#include <string_view>
#include <vector>

#include "game/waves/WaveMap.h"

namespace Map2::Level2 {

// The only wave of Level 2. The doctors raise the alarm, the guards and a doctor gather at a
// meeting point, and the boy runs until he is cornered at the red gate; then the cards show.
// Pass: the gecko turns blue and vanishes, the guards run out, the gate turns green and the boy
// runs out after them. Fail: the rhinoceros charges the gate and is electrocuted; the doctor and
// the guards walk on to their own places around the fallen boy.
//
// Moves are frame ticks guarded by the is* flags; the sequences are detached tasks.
class Wave1 : public WaveMap {
 public:
  Wave1();

 protected:
  // Checks what the content field declarations cannot: list lengths and components the sequences use.
  void Awake() override;
  // The doctors' view, their alarm sequence and the animal pictures' cycle.
  void Start() override;
  // One step of every move whose flag is set, in a fixed order.
  void Tick(float dt) override;
  // This level's camera shakes gently.
  void ShakeCamera() override;

 private:
  // One runner: heads for the meeting point while the tested object is left of it, for its own
  // place otherwise; the choice is made again on every call.
  struct Runner {
    eng::Field<bool> Wave1::*flag;
    eng::RequiredObject Wave1::*runner;
    eng::RequiredObject Wave1::*tested;
    eng::Field<float> Wave1::*speed;
    eng::RequiredObject Wave1::*ownPlace;
    bool startsBoySequence;  // on its arrival at the meeting point
  };
  static const std::vector<Runner>& Runners();
  void StepRunner(const Runner& r, float dt);

  void ChangeToCamera(int index);
  void ChangeAnimal();

  void BoyCornered();
  eng::Task DoctorsSequence();
  eng::Task BoySequence();
  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  eng::Field<float> speedSecurity{this, "speedSecurity", 1};
  eng::Field<float> speedDoctor{this, "speedDoctor", 1};
  eng::Field<float> speedBoyRun{this, "speedBoyRun", 2};
  ENG_OBJECTS(boy, gateGreen, gateRed, doctor1, doctor2, security1, security2, security3, rhino, geckoGreen);
  ENG_OBJECTS(geckoBlue, electricRhino, electricBoy, smokeFire, messageBoy, messageDoctor1, flagBoyPosition);
  ENG_OBJECTS(flagStopBoyRun, flagStopDoctor1Run, flagStopDoctor1Run2, flagStopSecurity1Run);
  ENG_OBJECTS(flagStopSecurity2Run, flagStopSecurity3Run, flagStopRunOut, flagStopCameraMoveWithBoy);
  Objects animals{this, "animals"};
  Objects cameras{this, "cameras"};
  eng::Field<int> indexAnimal{this, "indexAnimal", 0};
  eng::Field<bool> isBoyRun{this, "isBoyRun", false};
  eng::Field<bool> isDoctor1Run{this, "isDoctor1Run", false};
  eng::Field<bool> isSecurity1Run{this, "isSecurity1Run", false};
  eng::Field<bool> isSecurity2Run{this, "isSecurity2Run", false};
  eng::Field<bool> isSecurity3Run{this, "isSecurity3Run", false};
  eng::Field<bool> isSecurity1RunOut{this, "isSecurity1RunOut", false};
  eng::Field<bool> isSecurity2RunOut{this, "isSecurity2RunOut", false};
  eng::Field<bool> isSecurity3RunOut{this, "isSecurity3RunOut", false};
  eng::Field<bool> isBoyRunOut{this, "isBoyRunOut", false};
  eng::Field<bool> isCameraMoveWithBoy{this, "isCameraMoveWithBoy", false};
};

}  // namespace Map2::Level2
