#pragma once
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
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
  static void Fields(eng::FieldList<Wave1>& f);

  Wave1();

  void OnPass() override;
  void OnFail() override;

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
    bool Wave1::*flag;
    eng::Ref<eng::Object> Wave1::*runner;
    eng::Ref<eng::Object> Wave1::*tested;
    float Wave1::*speed;
    eng::Ref<eng::Object> Wave1::*ownPlace;
    bool startsBoySequence;  // on its arrival at the meeting point
  };
  static const std::vector<Runner>& Runners();
  void StepRunner(const Runner& r, float dt);

  void ChangeToCamera(int index);
  // Turns the boy into `form`: the boy, the rhinoceros or the green gecko.
  void SwitchForm(eng::Object& form);
  void ShowBoy();
  void ShowRhino();
  void ShowGeckoGreen();
  void ChangeAnimal();

  void BoyCornered();
  eng::Task DoctorsSequence();
  eng::Task BoySequence();
  eng::Task PassSequence();
  eng::Task FailSequence();

  float speedSecurity = 1;
  float speedDoctor = 1;
  float speedBoyRun = 2;
  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> gateGreen;
  eng::Ref<eng::Object> gateRed;
  std::vector<eng::Ref<eng::Object>> animals;
  eng::Ref<eng::Object> doctor1;
  eng::Ref<eng::Object> doctor2;
  std::vector<eng::Ref<eng::Object>> cameras;
  eng::Ref<eng::Object> security1;
  eng::Ref<eng::Object> security2;
  eng::Ref<eng::Object> security3;
  eng::Ref<eng::Object> rhino;
  eng::Ref<eng::Object> geckoGreen;
  eng::Ref<eng::Object> geckoBlue;
  eng::Ref<eng::Object> electricRhino;
  eng::Ref<eng::Object> electricBoy;
  eng::Ref<eng::Object> smokeFire;
  eng::Ref<eng::Object> messageBoy;
  eng::Ref<eng::Object> messageDoctor1;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopDoctor1Run;
  eng::Ref<eng::Object> flagStopDoctor1Run2;
  eng::Ref<eng::Object> flagStopSecurity1Run;
  eng::Ref<eng::Object> flagStopSecurity2Run;
  eng::Ref<eng::Object> flagStopSecurity3Run;
  eng::Ref<eng::Object> flagStopRunOut;
  eng::Ref<eng::Object> flagStopCameraMoveWithBoy;
  int indexAnimal = 0;
  bool isBoyRun = false;
  bool isDoctor1Run = false;
  bool isSecurity1Run = false;
  bool isSecurity2Run = false;
  bool isSecurity3Run = false;
  bool isSecurity1RunOut = false;
  bool isSecurity2RunOut = false;
  bool isSecurity3RunOut = false;
  bool isBoyRunOut = false;
  bool isCameraMoveWithBoy = false;
};

}  // namespace Map2::Level2
