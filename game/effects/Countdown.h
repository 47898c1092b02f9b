#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class UiText;
}

// Counts down once a second on the text of its own object (time, time - 1, ... down to the last
// value not below 0), then moves the game on by itself: the next wave, then a level load.
class Countdown : public eng::Component {
 public:
  Countdown();

  static void Fields(eng::FieldList<Countdown>& f) { f.Add("time", &Countdown::time); }

 protected:
  // Takes the text and starts the once-a-second timer, first due after a second.
  void Start() override;

 private:
  // Called by name from the repeating timer.
  void DecreaseTime();

  float time = 5;  // the number shown next
  eng::Ref<eng::UiText> text;
};
