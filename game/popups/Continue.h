#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

// The continue popup's root, shown after a failed later wave: replay that wave for kPrice coins
// or after a rewarded advert (which never decides the continue). A ring and a number count down;
// when the count runs out without a choice the level restarts from its first wave. The first
// choice stops the countdown and blocks the other control.
class Continue : public eng::Component {
 public:
  static constexpr int kPrice = 200;

  Continue();

  static void Fields(eng::FieldList<Continue>& f) {
    f.Add("fillImage", &Continue::fillImage);
    f.Add("textCountdown", &Continue::textCountdown);
    f.Add("textScore", &Continue::textScore);
    f.Add("claimButton", &Continue::claimButton);
    f.Add("time", &Continue::time);
    f.Add("timeCircle", &Continue::timeCircle);
  }

  // One tick of the number, run by name every second.
  void DecreaseTime();
  // The pay control: continue at the failed wave for kPrice coins.
  void OnClickDecreaseCoin();
  // The advert control: continue at the failed wave 3 s later.
  void OnClickFree();

 protected:
  // Shows the balance, starts the countdown, reports the failure and hides the pay control when
  // the balance is short. std::logic_error when a scene object or text is not set.
  void Awake() override;
  // Runs the ring down until a choice is made.
  void Tick(float dt) override;

 private:
  eng::Task FreeContinue();
  // Sets the one-choice flag; false when a choice was made before.
  bool Choose();

  eng::Ref<eng::UiImage> fillImage;
  eng::Ref<eng::UiText> textCountdown;
  eng::Ref<eng::UiText> textScore;
  eng::Ref<eng::Object> claimButton;
  float time = 5;
  float timeCircle = 6;
  bool isClick = false;
};
