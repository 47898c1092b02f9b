#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level16 {

// The boy screams on the height. Pass: an eagle flies off and the level is won. Fail: a small bird
// flies into a wind and falls away; the result shows without a mark on the bar or the cards.
class Wave3 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave3>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when the level is entered at this wave.
  void Start() override;

 private:
  void ShowBoy();
  void ShowEagle();
  void ShowBird();
  eng::Task BirdFalls();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> eagle;
  eng::Ref<eng::Object> bird;
  eng::Ref<eng::Object> wind;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopEagleFly;
  eng::Ref<eng::Object> flagStopBirdFly;
  eng::Ref<eng::Object> flagStopBirdFlyOut;
};

}  // namespace Map2::Level16
