#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level10 {

// A robot's shot is coming. Pass: as a mole the boy digs down and lets it fly over, comes back up,
// jumps and flies off as a flying dinosaur; the level is won. Fail: as a dinosaur he is blown up.
class Wave3 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave3>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when the level is entered at this wave (after a continue).
  void Start() override;

 private:
  eng::Task Introduction();
  void ShowBoy();
  void ShowMole();
  void ShowDino();
  // The mole has dug in: it comes back up to the boy, who jumps and turns into the flyer.
  void MoleChain();
  void BoyJumped();
  eng::Task DinoBlownUp();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> mole;
  eng::Ref<eng::Object> dino;
  eng::Ref<eng::Object> dino3;
  eng::Ref<eng::Object> earthMole;
  eng::Ref<eng::Object> pit;
  eng::Ref<eng::Object> robot;
  eng::Ref<eng::Object> bullet;
  eng::Ref<eng::Object> bg;
  eng::Ref<eng::Object> bg2;
  eng::Ref<eng::Object> smoke;
  eng::Ref<eng::Object> explosion;
  eng::Ref<eng::Object> team2;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagTeam2Position;
  eng::Ref<eng::Object> flagStopBulletFly;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopMoleMove;
  eng::Ref<eng::Object> flagStopBulletFlyOut;
  eng::Ref<eng::Object> flagStopBoyJump;
  eng::Ref<eng::Object> flagStopCameraMoveWithDino3;
  eng::Ref<eng::Object> flagStopDino3Fly;
  eng::Ref<eng::Object> flagStopBulletToDino;
};

}  // namespace Map2::Level10
