#include "game/popups/TextCounter.h"

#include <stdexcept>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UiText.h"

void TextCounter::Awake() { text = eng::Ref<eng::UiText>(object().GetComponent<eng::UiText>()); }

void TextCounter::Init(float from, float to, float duration) {
  if (!(times > 0)) throw std::invalid_argument("TextCounter: times must be positive");
  if (!(duration >= 0)) throw std::invalid_argument("TextCounter: the duration must not be negative");
  if (!text) throw std::logic_error("TextCounter on '" + object().Name() + "' has no text on its object");
  this->from = from;
  this->to = to;
  countPerTimes = (to - from) / times;
  secondsPerTimes = duration / times;
  StopAllRoutines();
  StartRoutine(Count());
}

// Steps are due at even intervals from the start, so a count whose steps are shorter than a frame
// takes several steps in that frame and still ends after `duration`.
eng::Task TextCounter::Count() {
  double due = world().Time();
  for (;;) {
    from += countPerTimes;
    text->SetText(std::to_string(static_cast<int>(from)));
    due += secondsPerTimes;
    const double wait = due - world().Time();
    if (wait > 0) co_await eng::WaitSeconds(static_cast<float>(wait));
    if (Reached()) co_return;
  }
}

// Reaching or passing the target ends the count, so rounding in the steps cannot keep it going.
bool TextCounter::Reached() const { return countPerTimes >= 0 ? from >= to : from <= to; }
