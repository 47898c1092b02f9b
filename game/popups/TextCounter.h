#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace eng {
class UiText;
}

// Counts the number on the text of its own object up (or down) to a value in `times` even steps,
// showing each step truncated to an integer. Each Init restarts the count from the value given.
class TextCounter : public eng::Component {
 public:
  static void Fields(eng::FieldList<TextCounter>& f) { f.Add("times", &TextCounter::times); }

  // Counts from `from` to `to` over `duration` seconds of game time. std::invalid_argument when
  // `times` is not positive or the duration negative; std::logic_error without a text.
  void Init(float from, float to, float duration);
  // The value shown last, before truncation.
  float Value() const { return from; }

 protected:
  void Awake() override;

 private:
  eng::Task Count();
  bool Reached() const;

  float times = 100;
  eng::Ref<eng::UiText> text;
  float from = 0;
  float to = 0;
  float countPerTimes = 0;
  float secondsPerTimes = 0;
};
