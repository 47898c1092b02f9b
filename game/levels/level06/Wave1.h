#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level6 {

// The boy runs into a place where he cannot see and the scene darkens; then the cards show.
// Pass: the cat's eyes flash and it walks out with the camera, the darkness lifts, and the boy runs
// on until he falls, which hands over to wave 2 without a popup. Fail: the firefly's light lifts
// the darkness and a laser gun slides in and shoots it down.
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
  eng::Task ShowDark();
  void HideDark();
  void ShowBoy();
  void ShowCat();
  void ShowFireFly();
  void BoyFell();
  eng::Task LaserShot();

  eng::Task PassSequence();
  eng::Task FailSequence();

  float speedBoyRun = 2;
  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> cat;
  eng::Ref<eng::Object> fireFly;
  eng::Ref<eng::Object> laserGun;
  eng::Ref<eng::Object> laser1;
  eng::Ref<eng::Object> laser2;
  eng::Ref<eng::Object> dark;
  eng::Ref<eng::Object> smoke;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopLaserGunMove;
  eng::Ref<eng::Object> flagStopCatWalkOut;
  eng::Ref<eng::Object> flagStopCameraMoveWithCat;
  eng::Ref<eng::Object> flagStopFireFly;
};

}  // namespace Map2::Level6
