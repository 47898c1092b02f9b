#pragma once
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/levels/level13/DarkWave.h"

namespace Map2::Level13 {

// The boy cannot find his way in the dark. Pass: a firefly's light flickers, the dark lifts and it
// flies off; the level is won. Fail: a cat; eyes open in the dark and attack, and the cat runs.
class Wave3 : public DarkWave {
 public:
  static void Fields(eng::FieldList<Wave3>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when the level is entered at this wave.
  void Start() override;

 private:
  eng::Task Lost();
  eng::Task PassSequence();
  eng::Task FailSequence();
  void ShowEyes();
  void SetEyesAttack();
  void ShowBoy();
  void ShowCat();
  void ShowFireFly();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> fireFly;
  eng::Ref<eng::Object> cat;
  std::vector<eng::Ref<eng::Object>> eyes;
  eng::Ref<eng::Object> dark;
  eng::Ref<eng::Object> flicker;
  eng::Ref<eng::Object> messageBoy;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopFireFly;
  eng::Ref<eng::Object> flagStopCatRun;
};

}  // namespace Map2::Level13
