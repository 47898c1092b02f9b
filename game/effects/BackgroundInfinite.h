#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "engine/physics/Bounded.h"

// Scrolls a repeating background sideways from where it was created and wraps it back after
// each `length` units, so a picture that repeats seamlessly over `length` seems endless. The
// scroll's phase follows the game clock since the last Move (since the clock's start before any).
class BackgroundInfinite : public eng::Component {
 public:
  static void Fields(eng::FieldList<BackgroundInfinite>& f) {
    f.Add("speed", &BackgroundInfinite::speed);
    f.Add("length", &BackgroundInfinite::length);
    f.Add("moveOnWake", &BackgroundInfinite::moveOnWake);
    f.Add("moveToLeft", &BackgroundInfinite::moveToLeft);
  }

  // Scrolls again from the start position, the phase counted from now.
  void Move();
  // Stops scrolling; the background stays where it is.
  void StopMove() { isMove = false; }

 protected:
  // Takes the start position and the sense; on wake so that scripts may Move or StopMove at once.
  void Awake() override;
  void Tick(float dt) override;

 private:
  float speed = 1;  // units per second
  eng::Bounded<float, eng::Floor::AboveZero> length{21};
  bool moveOnWake = true;
  bool moveToLeft = true;
  eng::Vec2 startPosition{};
  bool isMove = false;
  int direction = 1;  // +1 scrolls left, -1 right
  // Kept at the clock's precision: a float start would put the first tick a hair before it and
  // wrap the background a whole length away.
  double startTime = 0;
};
