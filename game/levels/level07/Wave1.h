#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level7 {

// The boy runs into a room guarded by a laser gun and stops, confused; then the cards show.
// Pass: the dinosaur turns round and attacks, the ground shakes, the door falls and the boy jumps
// through; the scene passes into wave 2 without a popup, the boy crawling through smoke. Fail: the
// bat flies up, the laser gun slides in and shoots it down.
class Wave1 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave1>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when this is the stored wave.
  void Start() override;

 private:
  void ShowBoy();
  void ShowDino();
  void ShowBat();
  eng::Task CrawlIntoWave2();
  eng::Task LaserShot();

  eng::Task PassSequence();
  void FailSequence();

  float speedBoyRun = 2;
  float speedBoyJump = 1;
  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> dino;
  eng::Ref<eng::Object> bat;
  eng::Ref<eng::Object> laserGun;
  eng::Ref<eng::Object> laser;
  eng::Ref<eng::Object> smoke;
  eng::Ref<eng::Object> door;
  eng::Ref<eng::Object> smokeFire;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagLaserGunPosition;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopLaserGunMove;
  eng::Ref<eng::Object> flagStopBoyJump;
  eng::Ref<eng::Object> flagCameraNextWave;
  eng::Ref<eng::Object> flagBoyNextWave;
  eng::Ref<eng::Object> flagStopBoyCrawlNextWave;
  eng::Ref<eng::Object> flagStopBatFly;
};

}  // namespace Map2::Level7
