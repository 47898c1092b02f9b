#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/physics/Bounded.h"

// Pulses its object's own uniform scale: a tween to maxScale over `duration` seconds, then one
// back to minScale, and so on. Disabling the object ends the loop at its next turn unless the
// object is enabled again before then; enabling never restarts a loop that has ended.
class ScaleLoop : public eng::Component {
 public:
  static void Fields(eng::FieldList<ScaleLoop>& f) {
    f.Add("duration", &ScaleLoop::duration);
    f.Add("minScale", &ScaleLoop::minScale);
    f.Add("maxScale", &ScaleLoop::maxScale);
  }

 protected:
  // Starts the loop with a grow.
  void Start() override;
  void OnEnable() override { isActive = true; }
  void OnDisable() override { isActive = false; }

 private:
  // Detached rather than a frame routine: its waits go on while the object is disabled, so the
  // loop can find the object enabled again at its next turn.
  eng::Task Loop();

  eng::Bounded<float, eng::Floor::AboveZero> duration{1};
  float minScale = 1;
  float maxScale = 1.1f;
  bool isActive = true;
};
