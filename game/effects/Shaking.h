#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"

// Rocks its object about the view axis: `speed` degrees per frame tick, the sense flipping every
// second. The swing is counted in frames, so it widens with the frame rate.
class Shaking : public eng::Component {
 public:
  Shaking();

  static void Fields(eng::FieldList<Shaking>& f) {
    f.Add("speed", &Shaking::speed);
    f.Add("direction", &Shaking::direction);
  }

 protected:
  // Flips the sense at once and then every second.
  void Start() override;
  void Tick(float dt) override;

 private:
  // Called by name from the repeating timer.
  void ChangeDirection() { direction = -direction; }

  float speed = 0.1f;  // degrees per frame
  int direction = 1;   // +1 or -1
};
