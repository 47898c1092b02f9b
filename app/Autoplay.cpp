#include "app/Autoplay.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/World.h"
#include "engine/services/AdsService.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/popups/Completed.h"
#include "game/popups/Continue.h"
#include "game/popups/PopupController.h"
#include "game/waves/Option.h"
#include "game/waves/OptionController.h"

namespace app {

Autoplay::Autoplay(AutoplayOptions options, Screenshot screenshot)
    : options_(std::move(options)), screenshot_(std::move(screenshot)) {
  // LateTick stops at the first tap that is not due, so the list must be in time order. The sort
  // is stable, so taps given for the same moment keep their command-line order.
  std::stable_sort(options_.taps.begin(), options_.taps.end(),
                   [](const TimedTap& a, const TimedTap& b) { return a.at < b.at; });
}

// Without a rectangle this only warns. The callers still count the action as done, so the warning
// appears once and not every frame.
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
  // A set that was already clicked uses up no answer; the answer waits for the next set.
  if (!option || option->IsClicked()) return;
  // The delay runs from the first frame this set is seen: seen at 2.0 s with a delay of 0.5, it is
  // tapped in the first frame at or after 2.5 s.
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
  // When the option has no such card, the answer is kept and tried again next frame.
  if (eng::Object* card = option->Card(options_.answers[nextAnswer_])) {
    Click(world, *card);
    cardsTapped_ = true;
    ++nextAnswer_;
  }
}

// The controls of the result popups that the flags name, as the popup templates lay them out.
eng::Object* PopupControl(const std::string& choice) {
  auto* popups = PopupController::Instance();
  eng::Object* popup = popups ? popups->CurrentPopup() : nullptr;
  if (!popup) return nullptr;
  static const std::pair<const char*, const char*> kControls[] = {
      {"continue", "Front/TapToContinueButton"}, {"claim", "Front/ClaimButton"}, {"menu", "Front/MenuButton"},
      {"pay", "ClaimButton"},                    {"ad", "FreeButton"}};
  // A choice with no row here, such as "wait", gives null, and the popup is left alone.
  for (auto [name, path] : kControls)
    if (choice == name) return popup->FindDescendant(path);
  return nullptr;
}

void Autoplay::ActOnPopups(eng::World& world) {
  auto* popups = PopupController::Instance();
  eng::Object* popup = popups ? popups->CurrentPopup() : nullptr;
  // One click per popup: it stays current for a while after the click and must not be clicked
  // again.
  if (!popup || popup == popupActedOn_.get()) return;
  const std::string& choice = popup->GetComponent<Completed>() ? options_.onComplete
                              : popup->GetComponent<Continue>() ? options_.onContinue
                                                                 : std::string();
  eng::Object* control = choice.empty() ? nullptr : PopupControl(choice);
  if (!control || !control->ActiveInHierarchy()) return;
  // As soon as it is shown, but not in the frame it appears, when it has not yet taken its place.
  if (controlSeen_.get() != control) {
    controlSeen_ = eng::Ref<eng::Object>(control);
    return;
  }
  Click(world, *control);
  popupActedOn_ = eng::Ref<eng::Object>(popup);
}

void Autoplay::CloseAdvert(eng::World& world) {
  auto* ads = world.FindSystem<eng::AdsService>();
  eng::Object* close = ads ? ads->overlay().CloseControl() : nullptr;
  if (options_.onAdvert != "close" || !close || !close->ActiveInHierarchy()) return;
  // Once it is shown, a frame after it appeared, as with the popups' controls.
  if (advertCloseSeen_.get() != close) {
    advertCloseSeen_ = eng::Ref<eng::Object>(close);
    return;
  }
  Click(world, *close);
}

// Every frame, paused or not: the game stands still under a full-screen advert.
void Autoplay::EndFrame(eng::World& world) { CloseAdvert(world); }

void Autoplay::LateTick(eng::World& world, float) {
  // A long frame may pass several tap times, so all that are due go out together. The slack
  // absorbs rounding in the summed clock.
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
