#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level8 {

// The boy crawls to the edge of a cliff, screams and falls; then the cards show. Pass: the
// elephant drops fast with the camera following; the boy, himself again, lands before a big fan,
// runs at it and is blown off his feet, which hands over to wave 2 without a popup. Fail: the
// eagle flies up into a gust of wind, flaps and is carried away.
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
  void ShowElephant();
  void ShowEagle();
  void BoyFalls();
  eng::Task BoyBeforeTheFan();
  void BoyLanded();
  void BoyBlownAway();
  eng::Task CarriedAway();

  void PassSequence();
  eng::Task FailSequence();

  float speedBoyFall = 2;
  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> elephant;
  eng::Ref<eng::Object> eagle;
  eng::Ref<eng::Object> backgroundNew;
  eng::Ref<eng::Object> fan;
  eng::Ref<eng::Object> wind;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyCrawl;
  eng::Ref<eng::Object> flagStopBoyFall;
  eng::Ref<eng::Object> flagStopEagleFly;
  eng::Ref<eng::Object> flagStopEagleFlyOut;
  eng::Ref<eng::Object> flagStopElephantFall;
  eng::Ref<eng::Object> flagStopCameraMoveWithElephant;
  eng::Ref<eng::Object> flagBoyPosition2;
  eng::Ref<eng::Object> flagStopBoyFallNextWave;
  eng::Ref<eng::Object> flagStopBoyRunNextWave;
  eng::Ref<eng::Object> flagStopCameraMoveNextWave;
};

}  // namespace Map2::Level8
