#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level12 {

// The boy runs into a snare and is caught; then the cards show. Pass: a mantis cuts him free and
// he runs on into the mud, where the wave-2 cards show. Fail: an elephant, still caught.
class Wave1 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave1>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when this is the stored wave.
  void Start() override;

 private:
  eng::Task Caught();
  eng::Task PassSequence();
  eng::Task FailSequence();
  eng::Task StuckInMud();
  void ShowBoy();
  void ShowElephant();
  void ShowMantis();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> elephant;
  eng::Ref<eng::Object> mantis;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagTrap;
  eng::Ref<eng::Object> flagStopBoyRunOut;
  eng::Ref<eng::Object> flagStopCameraMoveWithBoyRunOut;
};

}  // namespace Map2::Level12
