#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level19 {

// A bird lands and becomes the boy; a hologram speaks to him. Pass: a cockroach crawls off, an
// aircraft takes the wreck away and the guards take their posts for wave 2. Fail: a mouse walks
// off and chokes.
class Wave1 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave1>& f);

  void OnPass() override;
  void OnFail() override;
  // The move into wave 2 once the aircraft has gone.
  void OnNextWave();

 protected:
  void Start() override;

 private:
  eng::Task Introduction();
  void ShowBoy();
  void ShowCockroach();
  void ShowMouse();
  eng::Task AirplaneIn();
  eng::Task MouseChoked();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> bird;
  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> cockroach;
  eng::Ref<eng::Object> mouse;
  eng::Ref<eng::Object> hologram;
  eng::Ref<eng::Object> messageHologram;
  eng::Ref<eng::Object> airplane;
  eng::Ref<eng::Object> airplaneDie;
  eng::Ref<eng::Object> security1;
  eng::Ref<eng::Object> security2;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopToAirplaneDie;
  eng::Ref<eng::Object> flagStopAirplaneIn;
  eng::Ref<eng::Object> flagStopAirplaneOut;
  eng::Ref<eng::Object> flagCameraPositionNextWave;
  eng::Ref<eng::Object> flagStopCameraMoveNextWave;
  eng::Ref<eng::Object> flagStopSecurity1RunNextWave;
  eng::Ref<eng::Object> flagStopSecurity2RunNextWave;
};

}  // namespace Map2::Level19
