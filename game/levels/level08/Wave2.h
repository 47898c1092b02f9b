#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level8 {

// The fan's wind holds the boy off his feet. Pass: he becomes a spider that swings to the fan and
// stops it with silk; the boy runs off and the level is won. Fail: he becomes an elephant that
// tips over and falls.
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
  void ShowSpider();
  void ShowElephant();
  eng::Task StopTheFan();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> spider;
  eng::Ref<eng::Object> elephant;
  eng::Ref<eng::Object> fan;
  eng::Ref<eng::Object> backgroundNew;
  eng::Ref<eng::Object> spiderWeb;
  eng::Ref<eng::Object> winFan;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopSpiderFly;
  eng::Ref<eng::Object> flagStopBoyRunOut;
  eng::Ref<eng::Object> flagElephantPosition;
};

}  // namespace Map2::Level8
