#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level20 {

// The guards stand before the boy. Pass: as a snake he glides away and runs on to the guard and
// the doctor of wave 3. Fail: as a bear he attacks and dies under a guard's net.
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
  void ShowSnake();
  void ShowBear();
  // The snake is away: the boy runs on to the guard and the doctor.
  void OnNextWave();
  eng::Task BearCaught();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> snake;
  eng::Ref<eng::Object> bear;
  eng::Ref<eng::Object> security;
  eng::Ref<eng::Object> security1;
  eng::Ref<eng::Object> security2;
  eng::Ref<eng::Object> doctor;
  eng::Ref<eng::Object> net;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopSecurityRun;
  eng::Ref<eng::Object> flagStopNetMove;
  eng::Ref<eng::Object> flagStopSnakeMove;
  eng::Ref<eng::Object> flagSecurityPositionNextWave;
  eng::Ref<eng::Object> flagNetPositionNextWave;
  eng::Ref<eng::Object> flagBoyPositionNextWave;
  eng::Ref<eng::Object> flagCameraPositionNextWave;
  eng::Ref<eng::Object> flagStopBoyRunNextWave;
  eng::Ref<eng::Object> flagStopCameraMoveNextWave;
};

}  // namespace Map2::Level20
