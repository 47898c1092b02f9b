#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"

// Shakes the camera it sits on: while shaking, each frame adds a random point of the ball of
// radius shakeAmount to its local position. The displacement accumulates and is not undone when
// the shake stops. With reduced motion set the camera stays still while it shakes.
class CameraShake : public eng::Component {
 public:
  static void Fields(eng::FieldList<CameraShake>& f) {
    f.Add("isShaking", &CameraShake::isShaking);
    f.Add("shakeAmount", &CameraShake::shakeAmount);
  }

  void Shake();
  void StopShake();
  void ChangeAmount(float amount);

  bool IsShaking() const { return isShaking; }
  float ShakeAmount() const { return shakeAmount; }

 protected:
  void Tick(float dt) override;

 private:
  void Report(const char* op);

  bool isShaking = false;
  float shakeAmount = 0.7f;
};
