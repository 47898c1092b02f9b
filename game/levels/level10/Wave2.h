#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level10 {

// The robots attack. Pass: the boy falls into the water, swims away from their net as an eel and
// climbs out as himself; a robot turns and fires the shot of wave 3. Fail: as a monkey he is
// caught in the net.
class Wave2 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave2>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when the level is entered at this wave (after a continue).
  void Start() override;

 private:
  void ShowBoy();
  void ShowMonkey();
  void ShowEel();
  void RobotsStand();
  // The four chains of the pass, each started by the arrival of a move.
  eng::Task FallChain();
  eng::Task EelChain();
  void RunBackChain();
  eng::Task ShotChain();
  eng::Task MonkeyCaught();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> doctor1;
  eng::Ref<eng::Object> monkey;
  eng::Ref<eng::Object> eel;
  eng::Ref<eng::Object> robot1;
  eng::Ref<eng::Object> robot2;
  eng::Ref<eng::Object> team2;
  eng::Ref<eng::Object> net;
  eng::Ref<eng::Object> bullet;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopTeam2Move;
  eng::Ref<eng::Object> flagStopMonkeyTurn;
  eng::Ref<eng::Object> flagStopEelMoveUp;
  eng::Ref<eng::Object> flagStopEelMove;
  eng::Ref<eng::Object> flagStopEelMoveNextWave;
  eng::Ref<eng::Object> flagStopBoyRunNextWave;
  eng::Ref<eng::Object> flagStopNetMove;
  eng::Ref<eng::Object> flagStopCameraMoveNextWave;
  eng::Ref<eng::Object> flagCameraPosition2;
  eng::Ref<eng::Object> flagStopBulletFly;
};

}  // namespace Map2::Level10
