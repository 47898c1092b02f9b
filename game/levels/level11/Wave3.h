#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level11 {

// The boy is hungry under a tall tree. Pass: a giraffe eats from it and the boy runs off happily;
// the level is won. Fail: a monkey jumps for the apple and eats it, a native blocks the way,
// throws a stone at it and chases it off.
class Wave3 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave3>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when the level is entered at this wave.
  void Start() override;

 private:
  eng::Task Hungry();
  eng::Task PassSequence();
  eng::Task FailSequence();
  void ShowBoy();
  void ShowGiraffe();
  void ShowMonkey();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> giraffe;
  eng::Ref<eng::Object> monkey;
  eng::Ref<eng::Object> apple;
  eng::Ref<eng::Object> aboriginal;
  eng::Ref<eng::Object> messageBoy;
  eng::Ref<eng::Object> stone;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopBoyRunOut;
  eng::Ref<eng::Object> flagStopMonkeyEatApple;
  eng::Ref<eng::Object> flagStopMoveStone;
};

}  // namespace Map2::Level11
