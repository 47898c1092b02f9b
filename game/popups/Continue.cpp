/*
 * Runs the continue popup as a race between a countdown and two controls. Awake starts a
 * once-a-second call that shows the number and, when it runs out, restarts the level from its
 * first wave; Tick drains the ring separately. Both controls pass through Choose, whose flag also
 * stops the ring and the countdown, and then end in ResetLevel with the wave index untouched, so
 * the failed wave is replayed.
 */
#include "game/popups/Continue.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Saturating.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/Data.h"
#include "game/core/Gamemanager.h"
#include "game/services/AdsController.h"
#include "game/services/AdvertHold.h"
#include "game/services/AnalyticsController.h"
#include "game/waves/Util.h"

namespace {
// The ring is full for the first second and empties over the next five.
constexpr float kRingSeconds = 5;
constexpr float kFreeContinueSeconds = 3;
}  // namespace

Continue::Continue() {
  Expose("DecreaseTime", [this] { DecreaseTime(); });
  Expose("OnClickDecreaseCoin", [this] { OnClickDecreaseCoin(); });
  Expose("OnClickFree", [this] { OnClickFree(); });
}

void Continue::Awake() {
  if (!fillImage || !textCountdown || !textScore || !claimButton)
    throw std::logic_error("continue popup '" + object().Name() +
                           "': fillImage, textCountdown, textScore and claimButton must all be set");
  const int coin = Data::Require().Coin();
  textScore->SetText(std::to_string(coin));
  InvokeRepeating("DecreaseTime", 1, 1);
  AnalyticsController::FailTheLevel();
  // Whether the player can pay is decided here alone: a balance of exactly 200 keeps the control,
  // 199 hides it.
  if (coin < kPrice) claimButton->SetActive(false);
}

void Continue::Tick(float dt) {
  if (timeCircle <= 0 || isClick) return;
  timeCircle -= dt;
  fillImage->SetFillAmount(timeCircle / kRingSeconds);
}

// With the default time of 5, the calls at 1 to 6 s show 5 down to 0, and the call at 7 s restarts
// the level.
void Continue::DecreaseTime() {
  if (isClick) {
    CancelInvoke();
    return;
  }
  if (time >= 0) {
    std::ostringstream number;
    number << time;
    textCountdown->SetText(number.str());
    time -= 1;
    return;
  }
  CancelInvoke();
  // The index goes back before the rebuild, so that the level starts at its first wave.
  Data::Require().SetIndexWave(0);
  Gamemanager::Require().ResetLevel();
}

bool Continue::Choose() {
  if (isClick) return false;
  isClick = true;
  return true;
}

void Continue::OnClickDecreaseCoin() {
  if (!Choose()) return;
  AnalyticsController::TapToClaim();
  Data& data = Data::Require();
  data.SetCoin(eng::SaturatingAdd(data.Coin(), -kPrice));
  Gamemanager::Require().ResetLevel();
}

void Continue::OnClickFree() {
  if (!Choose()) return;
  AnalyticsController::TapToContinue();
  // The advert is only offered: the continue neither waits for it nor needs it to have loaded.
  AdsController* ads = AdsController::Instance();
  const bool shown = ads && ads->ShowRewardedAd();
  // Under the advert the game stands still, but the level is rebuilt on time all the same.
  if (AdvertHold* hold = world().FindSystem<AdvertHold>(); hold && shown) {
    // The handle covers a manager destroyed during the 3 s wait: the call then does nothing.
    hold->After(kFreeContinueSeconds, [game = eng::Ref<Gamemanager>(&Gamemanager::Require())] {
      if (Gamemanager* manager = game.get()) manager->ResetLevel();
    });
    return;
  }
  StartRoutine(FreeContinue());
}

eng::Task Continue::FreeContinue() {
  co_await Util::Delay(kFreeContinueSeconds);
  Gamemanager::Require().ResetLevel();
}
