#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level7 {

// The boy crawls through the smoke of a fire. Pass: he becomes a cockroach that scurries away,
// and the level is won. Fail: he becomes a mouse that walks into the smoke and chokes.
class Wave2 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave2>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when the level is entered at this wave (after a continue).
  void Start() override;

 private:
  void ShowCockroach();
  void ShowMouse();
  eng::Task Introduction();
  eng::Task Choke();

  eng::Task PassSequence();
  eng::Task FailSequence();

  float speedBoyCrawl = 1;
  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> cockroach;
  eng::Ref<eng::Object> mouse;
  eng::Ref<eng::Object> smokeFire;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagStopBoyCrawl;
  eng::Ref<eng::Object> flagStopCockroachRun;
  eng::Ref<eng::Object> flagStopMouseRun;
};

}  // namespace Map2::Level7
