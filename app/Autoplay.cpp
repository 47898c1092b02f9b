#include "app/Autoplay.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/waves/Option.h"
#include "game/waves/OptionController.h"

namespace app {

Autoplay::Autoplay(AutoplayOptions options, Screenshot screenshot)
    : options_(std::move(options)), screenshot_(std::move(screenshot)) {
  std::stable_sort(options_.taps.begin(), options_.taps.end(),
                   [](const TimedTap& a, const TimedTap& b) { return a.at < b.at; });
}

void Autoplay::Click(eng::World& world, eng::Object& control) {
  auto* rect = control.GetComponent<eng::UiRect>();
  if (!rect) {
    spdlog::warn("autoplay: {} has no rectangle to tap", control.Name());
    return;
  }
  world.GetSystem<eng::UiSystem>().Click(rect->Rect().Center());
}

void Autoplay::AnswerCards(eng::World& world) {
  if (nextAnswer_ >= options_.answers.size()) return;
  auto* controller = OptionController::Instance();
  eng::Object* cards = controller ? controller->CurrentOption() : nullptr;
  if (!cards || !cards->ActiveInHierarchy()) {
    cards_ = {};  // hidden cards shown again count as shown anew
    return;
  }
  auto* option = cards->GetComponent<Option>();
  if (!option || option->IsClicked()) return;
  if (cards_.get() != cards) {
    cards_ = eng::Ref<eng::Object>(cards);
    cardsShownAt_ = world.Time();
    cardsShownFrame_ = world.FrameCount();
    cardsTapped_ = false;
  }
  // Not in the frame they appear: the cards take their places (and may swap) before their first tick.
  if (cardsTapped_ || world.FrameCount() == cardsShownFrame_ ||
      world.Time() + 1e-9 < cardsShownAt_ + options_.answerDelay)
    return;
  if (eng::Object* card = option->Card(options_.answers[nextAnswer_])) {
    Click(world, *card);
    cardsTapped_ = true;
    ++nextAnswer_;
  }
}

void Autoplay::ActOnPopups(eng::World&) {}

void Autoplay::LateTick(eng::World& world, float) {
  while (nextTap_ < options_.taps.size() && options_.taps[nextTap_].at <= world.Time() + 1e-9) {
    const TimedTap& t = options_.taps[nextTap_++];
    world.GetSystem<eng::UiSystem>().ClickTopLeft({t.x, t.y});
  }
  AnswerCards(world);
  ActOnPopups(world);
  if (!shot_ && !options_.screenshot.empty() && world.Time() + 1e-9 >= options_.screenshotAt) {
    shot_ = true;
    screenshot_(world, options_.screenshot);
  }
}

}  // namespace app
